// Pins where the start-position page of levels 2 and 3 puts its panels in a real 1920 x 1080
// window, and once more letterboxed at 1024 x 768: the info panel holding 出击 and 取消 stands wholly
// on the screen, 32 px from the side it keeps to (the side away from the map cursor), with its
// labels readable, and the tip stands wholly on the screen at the bottom, or at the top when the
// cursor is low on the screen. The market's item detail panel, shown over the camp, is dark.
// OSTREL_CAMP_SHOTS=DIR keeps the pictures. Without a display the test is skipped;
// tests/scripts/camp_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include "DataBase/SO_Item.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "engine/ui/Button.h"
#include "support/CampShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::PanelText;
using testing_support::ShotPicture;

namespace {

class CampPanelShots : public testing_support::CampShotFixture {
protected:
    // The camp before `level` with four units holding a sword, its preparation page open.
    UI_Prepare_Controller* OpenCamp(int level) {
        auto* prepare = CampShotFixture::OpenCamp(level - 1, {EM_Item::铁剑});
        if (!prepare) return nullptr;
        AllowLevels(level);
        driver->Step(10);
        return prepare;
    }
};

class StartPositionShots : public CampPanelShots, public ::testing::WithParamInterface<int> {
protected:
    // Four units selected and sent to the start-position page.
    UI_SetOriginPosition_Controller* Enter(int level) {
        auto* prepare = OpenCamp(level);
        if (!prepare) return nullptr;
        prepare->view->出击选择->onClick.Invoke();
        auto* select = Page<UI_Prepare_RoleSelect_Controller>();
        if (!select) return nullptr;
        select->view->全选->onClick.Invoke();
        select->view->出击->onClick.Invoke();
        if (!driver->StepUntil([this] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 300)
                 .satisfied)
            return nullptr;
        driver->Step(20);
        return Page<UI_SetOriginPosition_Controller>();
    }
};

// The info panel is 440 x 560 with its top 260 px from the top of the design size; the picture is
// scaled by width / 1920 between two bars.
void CheckPanels(const ShotPicture& p, int width, int height) {
    auto at = [&](Box b) {
        const int top = (height - 1080 * width / 1920) / 2;
        return Box{b.x0 * width / 1920, top + b.y0 * width / 1920, b.x1 * width / 1920,
                   top + b.y1 * width / 1920};
    };
    const int k = width == 1920 ? 1 : 3;
    const int left = p.Gold(at({30, 300, 36, 780})), right = p.Gold(at({1884, 300, 1890, 780}));
    EXPECT_GT(std::max(left, right), 600 / k) << "the info panel's outer line 32 px from a side";
    const int x0 = left > right ? 32 : 1888 - 440;
    EXPECT_GT(PanelText(p, at({x0 + 40, 720, x0 + 400, 790})), 150 / k) << "the 出击 and 取消 labels";
    EXPECT_GT(PanelText(p, at({x0 + 40, 290, x0 + 400, 340})), 100 / k) << "the panel's title";
    EXPECT_GT(PanelText(p, at({560, 0, 1360, 130})) + PanelText(p, at({560, 950, 1360, 1080})), 500 / k)
        << "the tip's text at the top or the bottom";
}

TEST_P(StartPositionShots, PanelsStandOnTheScreen) {
    const int level = GetParam();
    ASSERT_NE(Enter(level), nullptr);
    CheckPanels(Shot("start_positions_level" + std::to_string(level)), 1920, 1080);
    // The cursor at the map's lower left corner: the info panel keeps to the right, the tip moves up.
    Global::MAP->PrintCursor({0, 0});
    driver->Step(5);
    {
        const ShotPicture p = Shot("start_positions_level" + std::to_string(level) + "_cursor_low");
        CheckPanels(p, 1920, 1080);
        EXPECT_GT(PanelText(p, {560, 32, 1360, 104}), 500) << "the tip at the top";
    }
    Resize(1024, 768, 30);
    CheckPanels(Shot("start_positions_level" + std::to_string(level) + "_1024", 1024, 768), 1024, 768);
}

INSTANTIATE_TEST_SUITE_P(Levels, StartPositionShots, ::testing::Values(2, 3));

}  // namespace

namespace {

// The market shows a chosen item in the shared item detail panel: dark, its text light.
TEST_F(CampPanelShots, MarketDetailPanelIsDark) {
    auto* prepare = OpenCamp(2);
    ASSERT_NE(prepare, nullptr);
    prepare->view->军备市集->onClick.Invoke();
    auto* market = Page<UI_Market_Controller>();
    ASSERT_NE(market, nullptr);
    ASSERT_FALSE(market->商店列表.empty());
    market->商店(SO_Item::DB().At(EM_Item::伤药), market->商店列表.front());  // the first choice: its detail
    driver->Step(10);
    const ShotPicture p = Shot("market_detail");
    EXPECT_LT(p.Count({0, 0, 1920, 1080},
                      [](const engine::Color32& c) { return c.r > 235 && c.g > 235 && c.b > 235; }),
              3000)
        << "no white box";
}

}  // namespace
