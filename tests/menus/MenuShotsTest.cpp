// Pins the way a player starts in a real 1920 x 1080 window, driven by taps only: the opening, the
// title after the first tap, the main menu after the second (its gold frame and its eight light
// item labels over the title picture), the settings page and back, the save page with one filled
// slot and back, then a tap on "开始游戏" and its question's OK, the overture's first line (waited
// for by its state, so a slow machine changes nothing), a touch held through the rest of the overture
// and level 1's map reached with its HUD (its story lines and tutorial off from the start); and once more letterboxed in a 1024 x 768 window (the
// design size scaled by 1024/1920 between two black bars of 96 rows): the main menu, the settings
// page with its lists (and its resolution list open) and the save page with one filled slot. Sampling checks
// each picture; OSTREL_MENU_SHOTS=DIR keeps them. Without a display the tests are skipped;
// tests/scripts/menu_shots.sh runs them under Xvfb.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/Mono_Dropdown.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "UI/Menu/UI_Overture_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Menu/UI_Setting_Controller.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

class MenuShots : public testing_support::WindowShotFixture {
protected:
    MenuShots() : WindowShotFixture({.name = "menu", .clearGlobals = true, .inputDriver = true}) {}
    bool Until(const std::function<bool()>& pred, int frames) {
        return driver->StepUntil(pred, frames).satisfied;
    }
    bool OpeningOpen() {
        return Global::UI && Global::UI->UI &&
               Global::UI->UI->Window().IsOpen(
                   Ostrel::UI::UIControllerRegistry::Window<UI_OpenAnime_Controller>());
    }
    template <class T>
    bool PageIs() {
        return Global::UI && Global::UI->UI && Global::UI->UI->Panel().CurrentIsType<T>();
    }
};

// Pixels that are not black.
int Lit(const ShotPicture& p, Box b) {
    return p.Count(b, [](const engine::Color32& c) { return c.r > 16 || c.g > 16 || c.b > 16; });
}

TEST_F(MenuShots, TapsLeadFromTheOpeningThroughTheMainMenuToLevelOne) {
    ASSERT_TRUE(Until([this] { return OpeningOpen(); }, 900));
    driver->Step(30);
    {
        ShotPicture p = Shot("opening");
        EXPECT_GT(p.Colours({0, 0, 1920, 1080}), 30) << "the burning town";
    }
    driver->Tap(960, 540);
    driver->Step(10);
    {
        ShotPicture p = Shot("title");
        EXPECT_GT(p.Light({300, 240, 1620, 440}), 3000) << "the title's text";
    }
    driver->Tap(960, 540);
    ASSERT_TRUE(Until([this] { return PageIs<UI_MainMenu_Controller>(); }, 30));
    driver->Step(10);
    {
        ShotPicture p = Shot("main_menu");
        EXPECT_GT(p.Gold({680, 250, 688, 1010}), 300) << "the menu's frame";
        for (int k = 0; k < 8; ++k)
            EXPECT_GT(p.Light({820, 300 + 88 * k, 1100, 332 + 88 * k}), 150) << "label of item " << k;
        EXPECT_GT(p.Colours({0, 0, 600, 1080}), 20) << "the title picture behind";
    }
    driver->Tap(960, 492);  // 游戏设置
    ASSERT_TRUE(Until([this] { return PageIs<UI_Setting_Controller>(); }, 30));
    driver->Step(10);
    {
        ShotPicture p = Shot("settings");
        EXPECT_GT(p.Gold({32, 300, 40, 780}), 300) << "the page's frame";
        EXPECT_GT(p.Light({180, 180, 900, 320}), 800) << "the volume labels";
        EXPECT_GT(p.Light({1000, 360, 1500, 820}), 800) << "the switches";
    }
    driver->Tap(1740, 100);  // 关闭
    ASSERT_TRUE(Until([this] { return PageIs<UI_MainMenu_Controller>(); }, 30));

    Global::SAVE->SaveByID(1);
    Global::SAVE->saveFromPrepare = true;
    Global::UI->UI->Panel().Open<UI_Save_Controller>();
    driver->Step(10);
    {
        ShotPicture p = Shot("save_page");
        EXPECT_GT(p.Light({140, 250, 520, 320}), 300) << "the filled slot's title";
        EXPECT_GT(p.Light({1400, 250, 1780, 320}), 150) << "an empty slot's 无存档";
        EXPECT_GT(p.Light({800, 960, 1120, 1020}), 100) << "the page number";
    }
    driver->Tap(1740, 100);  // 关闭
    ASSERT_TRUE(Until([this] { return PageIs<UI_MainMenu_Controller>(); }, 30));

    // Level 1's opening story lines and its tutorial are not pictured here. They are off before the
    // game starts: on a slow machine the overture may be over before the touch below, and a story
    // line would then wait for a tap that never comes.
    Global::SETTING->SetData().关卡剧情 = false;
    Global::SETTING->SetData().新手教程 = false;
    driver->Tap(960, 316);  // 开始游戏: with the one save it asks first
    driver->Step(5);
    driver->Tap(792, 660);  // 确定
    ASSERT_TRUE(Until(
        [] {
            auto* s = Global::OPERATE->FSM.CurrentState;
            return s && s->ID.shortName == "State_OvertureAnime";
        },
        30));
    // The first line has faded in: the overture's own state, whatever a frame's length in game time.
    ASSERT_TRUE(Until(
        [] {
            auto* overture = Global::UI->UI->Window().Preload<UI_Overture_Controller>();
            return overture && overture->view && !overture->view->lines.empty() && overture->view->lines[0] &&
                   overture->view->lines[0]->alpha >= 1;
        },
        3000));
    {
        ShotPicture p = Shot("overture");
        EXPECT_GT(p.Light({160, 300, 1760, 420}), 500) << "the overture's first line";
    }
    driver->Down(960, 540);
    ASSERT_TRUE(Until(
        [] {
            auto* s = Global::OPERATE->FSM.CurrentState;
            return s && s->hasEnter && s->ID.shortName == "State_SelectTerrain";
        },
        3000));
    driver->Up();
    driver->Step(30);
    ASSERT_TRUE(PageIs<UI_Map_Controller>());
    ShotPicture p = Shot("level1");
    EXPECT_GT(p.Colours({0, 0, 1920, 1080}), 40) << "the map of level 1";
}

TEST_F(MenuShots, LetterboxedAt1024x768) {
    ASSERT_TRUE(Until([this] { return OpeningOpen(); }, 900));
    driver->Step(30);
    driver->Tap(960, 540);
    driver->Step(10);
    driver->Tap(960, 540);
    ASSERT_TRUE(Until([this] { return PageIs<UI_MainMenu_Controller>(); }, 30));
    Resize(1024, 768, 30);
    auto bars = [](const ShotPicture& p) {
        EXPECT_EQ(Lit(p, {0, 0, 1024, 94}), 0) << "top bar";
        EXPECT_EQ(Lit(p, {0, 674, 1024, 768}), 0) << "bottom bar";
    };
    {
        ShotPicture p = Shot("main_menu_1024", 1024, 768);
        bars(p);
        EXPECT_GT(p.Gold({362, 229, 367, 635}), 100) << "the menu's frame, scaled";
        for (int k = 0; k < 8; ++k)
            EXPECT_GT(p.Light({437, 256 + 47 * k, 587, 273 + 47 * k}), 30) << "label of item " << k;
    }
    auto* menu = Global::UI->UI->Panel().current();
    for (auto* item : dynamic_cast<UI_MainMenu_Controller*>(menu)->menuItemUIList)
        if (item->菜单项文本->text == "游戏设置") item->菜单项按钮->onClick.Invoke();
    ASSERT_TRUE(Until([this] { return PageIs<UI_Setting_Controller>(); }, 30));
    driver->Step(10);
    auto* settings = dynamic_cast<UI_Setting_Controller*>(Global::UI->UI->Panel().current());
    ASSERT_NE(settings, nullptr);
    // A virtual X server under load may list no display mode for the window's display just after
    // the resize; the list is then empty and shows no entry (pinned by the dropdown's own tests).
    const bool listsModes = !settings->view->屏幕分辨率设置->itemDataList.empty();
    if (!listsModes) std::printf("menu shots: the display lists no mode; the resolution list is empty\n");
    {
        ShotPicture p = Shot("settings_1024", 1024, 768);
        bars(p);
        EXPECT_GT(p.Gold({17, 256, 21, 512}), 80) << "the page's frame, scaled";
        EXPECT_GT(p.Light({96, 192, 480, 267}), 150) << "the volume labels, scaled";
        if (listsModes) {
            EXPECT_GT(p.Light({800, 322, 990, 352}), 30) << "the current resolution, scaled";
        }
    }
    settings->view->屏幕分辨率设置->dropButton->onClick.Invoke();
    driver->Step(15);
    {
        ShotPicture p = Shot("settings_list_1024", 1024, 768);
        bars(p);
        if (listsModes) {
            EXPECT_GT(p.Gold({800, 356, 990, 362}), 30) << "the open list's frame";
            EXPECT_GT(p.Light({810, 362, 980, 392}), 30) << "the first entry, scaled";
        }
    }
    Global::UI->UI->Panel().Close();
    ASSERT_TRUE(Until([this] { return PageIs<UI_MainMenu_Controller>(); }, 30));
    Global::SAVE->SaveByID(1);
    Global::SAVE->saveFromPrepare = true;
    Global::UI->UI->Panel().Open<UI_Save_Controller>();
    driver->Step(10);
    {
        ShotPicture p = Shot("save_page_1024", 1024, 768);
        bars(p);
        EXPECT_GT(p.Light({75, 229, 277, 267}), 80) << "the filled slot's title, scaled";
        EXPECT_GT(p.Light({470, 598, 555, 618}), 30) << "the page number, scaled";
    }
}

}  // namespace
