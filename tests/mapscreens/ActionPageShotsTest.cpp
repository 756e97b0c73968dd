// Pins the look of the use-item and swap pages over level 1 in a real 1920 x 1080 window, and once
// more letterboxed at 1024 x 768: the item detail panel of the use-item page is a dark panel
// (#101830) with light text, never a white box; the swap page's two halves stand apart with a dark
// gap between them, each portrait stays inside a frame of its own without covering its half's frame
// line, and 完成 stands below both frames; the unit status page shows the same detail panel dark as
// well. OSTREL_MAP_SHOTS=DIR keeps the pictures.
// Without a display the test is skipped; tests/scripts/map_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Map/UI_RoleStatus_Controller.h"
#include "UI/Map/UI_Swap_Controller.h"
#include "UI/Map/UI_UseItemPrepare_Controller.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/ui/Button.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

// The panels' fill (#101830 at 88 %) over whatever lies behind: dark, bluish.
bool PanelFill(const engine::Color32& c) {
    return c.r < 48 && c.g < 56 && c.b < 96 && c.b >= c.r;
}
bool White(const engine::Color32& c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}

// A box of the design size (1920 x 1080) in a 1024 x 768 picture: scaled by 1024 / 1920 below a
// black bar of 96 rows.
Box Scaled(Box b) {
    auto s = [](int v) { return v * 1024 / 1920; };
    return {s(b.x0), 96 + s(b.y0), s(b.x1), 96 + s(b.y1)};
}

class ActionPageShots : public testing_support::WindowShotFixture {
protected:
    ActionPageShots() : WindowShotFixture({.name = "map"}) {}
    void SetUp() override {
        WindowShotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(CloseTheOpening());
        ASSERT_NO_FATAL_FAILURE(PlaceLevelOne(hero));
        for (const auto& p : Global::ROLE->Players().Values())
            if (p != hero && !partner) partner = p;
        ASSERT_NE(partner, nullptr);
        Frames(30);
    }
    static void Give(const std::shared_ptr<Role>& unit, std::initializer_list<EM_Item> ids) {
        unit->ResetItemIDInPackage({});
        for (EM_Item id : ids) unit->AddItem(std::make_shared<Item>(*SO_Item::DB().Find(id)));
        unit->UpdateUsableItem();
    }
    std::shared_ptr<Role> hero;
    std::shared_ptr<Role> partner;
};

// The use-item page: the list on the left, the potion's detail panel on the right (1200..1840 x
// 260..820 of the design size).
void CheckUseItem(const ShotPicture& p, bool letterboxed) {
    auto at = [letterboxed](Box b) { return letterboxed ? Scaled(b) : b; };
    const int k = letterboxed ? 4 : 1;  // pixel counts shrink with the picture's area
    EXPECT_GT(p.Count(at({1216, 280, 1824, 800}), PanelFill), 200000 / k) << "the detail panel's dark fill";
    EXPECT_LT(p.Count(at({1216, 280, 1824, 800}), White), 2000 / k) << "no white box";
    EXPECT_GT(p.Gold(at({1198, 300, 1204, 780})), 300 / k) << "the detail panel's gold line";
    EXPECT_GT(p.Light(at({1300, 310, 1800, 500})), 400 / k) << "the name and numbers";
    EXPECT_GT(p.Light(at({1230, 520, 1820, 700})), 150 / (k * k)) << "the usage and description";
}

TEST_F(ActionPageShots, UseItemPanelIsDarkWithLightText) {
    Give(hero, {EM_Item::伤药, EM_Item::力量种子});
    hero->Hp = 1;
    Global::ROLE->SetCurrentRoleID(hero->ID);
    ASSERT_NE(Global::UI->UI->Panel().Open<UI_UseItemPrepare_Controller>(), nullptr);
    Frames(20);
    CheckUseItem(Shot("use_item"), false);
    Global::UI->UI->Panel().Close();

    Resize(1024, 768, 30);
    Global::UI->UI->Panel().Open<UI_UseItemPrepare_Controller>();
    Frames(20);
    CheckUseItem(Shot("use_item_1024", 1024, 768), true);
}

// The status page shows the chosen item in the same detail panel.
TEST_F(ActionPageShots, StatusPageDetailPanelIsDark) {
    Give(hero, {EM_Item::铁剑, EM_Item::伤药});
    Global::ROLE->SetCurrentRoleID(hero->ID);
    auto* page = Global::UI->UI->Panel().Open<UI_RoleStatus_Controller>();
    ASSERT_NE(page, nullptr);
    Frames(10);
    ASSERT_FALSE(page->itemUIList.empty());
    page->itemUIList[0]->物品按钮->Click();
    Frames(10);
    const ShotPicture p = Shot("status_detail");
    // The white box was some 290,000 pixels; the icons' blades and the texts are a few thousand.
    EXPECT_LT(p.Count({0, 0, 1920, 1080}, White), 20000) << "no white box";
}

// The swap page: the halves 64..944 and 976..1856 with dim between them; each half's frame line runs
// down its outer side uncovered by the portrait; each portrait (400 x 400 in a frame of its own)
// shows; the frames end at y 952 (their bottom line shows right of the item box) and 完成 stands
// below them on its own.
void CheckSwap(const ShotPicture& p, bool letterboxed) {
    auto at = [letterboxed](Box b) { return letterboxed ? Scaled(b) : b; };
    const int k = letterboxed ? 4 : 1;
    EXPECT_EQ(p.Gold(at({948, 100, 972, 900})), 0) << "nothing of either frame in the middle";
    EXPECT_GT(p.Gold(at({62, 40, 68, 900})), 1200 / k) << "the left half's outer line";
    EXPECT_GT(p.Gold(at({1852, 40, 1858, 900})), 1200 / k) << "the right half's outer line";
    EXPECT_GT(p.Gold(at({938, 40, 944, 500})), 600 / k) << "the left half's inner line beside its portrait";
    EXPECT_GT(p.Colours(at({500, 130, 900, 500})), 6) << "the left portrait";
    EXPECT_GT(p.Colours(at({1420, 130, 1820, 500})), 6) << "the right portrait";
    EXPECT_GT(p.Gold(at({924, 944, 938, 958})), 10 / k) << "the left frame's bottom line, above 完成";
    EXPECT_EQ(p.Gold(at({936, 992, 984, 1040})), 0) << "no frame line across 完成";
    EXPECT_GT(p.Light(at({840, 990, 1080, 1044})), 150 / k) << "完成";
}

TEST_F(ActionPageShots, SwapHalvesStandApart) {
    Give(hero, {EM_Item::伤药, EM_Item::力量种子});
    Give(partner, {EM_Item::铁剑});
    Global::OPERATE->doSwapRoleID = hero->ID;
    Global::OPERATE->swapTargetRoleID = partner->ID;
    ASSERT_NE(Global::UI->UI->Panel().Open<UI_Swap_Controller>(), nullptr);
    Frames(20);
    CheckSwap(Shot("swap"), false);
    Global::UI->UI->Panel().Close();

    Resize(1024, 768, 30);
    Global::UI->UI->Panel().Open<UI_Swap_Controller>();
    Frames(20);
    CheckSwap(Shot("swap_1024", 1024, 768), true);
}

}  // namespace
