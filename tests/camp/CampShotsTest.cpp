// Pins what a player sees of the camp in a real 1920 x 1080 window: the preparation page (the
// level-end text's light lines in its gold-framed panel, the six buttons on the right, the temple's
// two sub-buttons opened out), the market
// (four framed columns, the shop's entries filled), the unit selection (each row's icon its unit's
// face) and the start-position page over level 2's map
// (the map's colours on the left, the info panel on the right), and the preparation page in a
// 1024 x 768 window, letterboxed. Sampling checks each picture;
// OSTREL_CAMP_SHOTS=DIR keeps them. Without a display the test is skipped;
// tests/scripts/camp_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Data/Role/Player.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "engine/ui/Button.h"
#include "support/CampShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::PanelText;
using testing_support::ShotPicture;

namespace {

class CampShots : public testing_support::CampShotFixture {
protected:
    // The camp after level 1 with four units holding a sword and a potion, its preparation page open.
    UI_Prepare_Controller* OpenCamp() {
        auto* prepare = CampShotFixture::OpenCamp(1, {EM_Item::铁剑, EM_Item::伤药});
        if (prepare) Global::DATA->Money = 12345;
        return prepare;
    }
};

TEST_F(CampShots, PreparationMarketAndStartPositions) {
    auto* prepare = OpenCamp();
    ASSERT_NE(prepare, nullptr);
    AllowLevels(2);
    driver->Step(10);
    {
        const auto p = Shot("prepare");
        EXPECT_GT(p.Gold({32, 112, 40, 1000}), 300) << "the text panel's frame";
        EXPECT_GT(PanelText(p, {90, 140, 1200, 420}), 4000) << "the level-end text";
        for (int k = 0; k < 6; ++k)
            EXPECT_GT(PanelText(p, {1520, 190 + 120 * k, 1720, 240 + 120 * k}), 100) << "label of button " << k;
    }

    // The temple's sub-buttons, opened by their animator over the mask.
    prepare->view->神殿->onClick.Invoke();
    driver->Step(20);
    {
        const auto p = Shot("temple_buttons");
        EXPECT_GT(PanelText(p, {1100, 370, 1260, 412}), 60) << "复活 opened out";
        EXPECT_GT(PanelText(p, {1100, 490, 1260, 532}), 60) << "转职 opened out";
        EXPECT_GT(p.Gold({1000, 346, 1360, 352}), 100) << "the sub-buttons' frames";
    }
    prepare->view->神殿->onClick.Invoke();
    driver->Step(20);

    prepare->view->军备市集->onClick.Invoke();
    ASSERT_NE(Page<UI_Market_Controller>(), nullptr);
    driver->Step(10);
    {
        const auto p = Shot("market");
        for (int x : {40, 372, 804, 1238})
            EXPECT_GT(p.Gold({x - 4, 200, x + 4, 900}), 200) << "the frame of the column at " << x;
        EXPECT_GT(PanelText(p, {400, 200, 760, 800}), 1500) << "the shop's item names";
        EXPECT_GT(PanelText(p, {1290, 190, 1600, 330}), 300) << "the first unit's package";
    }
    Page<UI_Market_Controller>()->view->关闭->onClick.Invoke();

    prepare->view->出击选择->onClick.Invoke();
    auto* select = Page<UI_Prepare_RoleSelect_Controller>();
    ASSERT_NE(select, nullptr);
    driver->Step(10);
    {
        const auto p = Shot("unit_selection");
        // Each row's icon is its unit's face: skin, many colours, and no two alike.
        auto skin = [](const engine::Color32& c) {
            return c.r > 200 && c.g > 140 && c.g < 215 && c.b > 100 && c.b < 185 && c.r > c.g + 20;
        };
        std::set<std::string> faces;
        for (int k = 0; k < 4; ++k) {
            const Box icon{300, 245 + 112 * k, 362, 305 + 112 * k};
            EXPECT_GT(p.Colours(icon), 10) << "the icon of row " << k;
            EXPECT_GT(p.Count(icon, skin), 150) << "the face of row " << k;
            std::string pixels;
            for (int y = icon.y0; y < icon.y1; ++y)
                for (int x = icon.x0; x < icon.x1; ++x) {
                    const engine::Color32 c = p.img.at(x, y);
                    pixels += {char(c.r), char(c.g), char(c.b)};
                }
            faces.insert(pixels);
        }
        EXPECT_EQ(faces.size(), 4u) << "two rows show the same face";
        EXPECT_GT(PanelText(p, {390, 250, 1000, 300}), 150) << "the first row's name and level";
    }
    select->view->全选->onClick.Invoke();
    select->view->出击->onClick.Invoke();
    ASSERT_TRUE(driver->StepUntil([this] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 300)
                    .satisfied);
    driver->Step(20);
    {
        const auto p = Shot("start_positions");
        EXPECT_GT(p.Colours({0, 0, 900, 1080}), 12) << "level 2's map";
        EXPECT_GT(p.Gold({1444, 260, 1452, 820}), 200) << "the info panel's frame";
        EXPECT_GT(PanelText(p, {1500, 720, 1840, 790}), 150) << "the start and cancel labels";
    }
}

// At 1024 x 768 the design picture is scaled by 1024 / 1920 and letterboxed: black bars of 96 rows
// above and below, the page between them.
TEST_F(CampShots, ThePreparationPageLetterboxedAt1024x768) {
    ASSERT_NE(OpenCamp(), nullptr);
    Resize(1024, 768, 10);
    const auto p = Shot("prepare_1024", 1024, 768);
    auto dark = [](const engine::Color32& c) { return c.r < 8 && c.g < 8 && c.b < 8; };
    EXPECT_EQ(p.Count({0, 0, 1024, 90}, dark), 1024 * 90) << "the upper bar";
    EXPECT_EQ(p.Count({0, 678, 1024, 768}, dark), 1024 * 90) << "the lower bar";
    EXPECT_GT(PanelText(p, {48, 171, 640, 320}), 1000) << "the level-end text";
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(PanelText(p, {810, 198 + 64 * k, 917, 224 + 64 * k}), 30) << "label of button " << k;
}

}  // namespace
