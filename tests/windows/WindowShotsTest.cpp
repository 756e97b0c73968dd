// Pins the look of every shared window drawn over level 1 in a real 1920 x 1080 window (and the
// question once more letterboxed at 1024 x 768): the game
// started as the player starts it, the opening window closed, level 1's map printed and a unit
// placed, then each window opened in turn and the screen captured. Sampling checks each picture for
// the window's gold frame line, its light Chinese text and, where it has them, its portrait or icons
// (many distinct colours in the picture's place). OSTREL_WINDOW_SHOTS=DIR keeps the pictures.
// Without a display the test is skipped; tests/scripts/window_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include "DataBase/SO_Item.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/Window/UI_Clear_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::ShotPicture;

namespace {

// Starts each test with level 1 drawn, one unit placed and no window open, so whatever a picture
// adds to the map comes from the window under test.
class WindowShots : public testing_support::WindowShotFixture {
protected:
    WindowShots() : WindowShotFixture({.name = "window"}) {}
    void SetUp() override {
        WindowShotFixture::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function only. Without
        // this check the steps below would run with no game or display behind them.
        if (IsSkipped() || HasFatalFailure()) return;
        // The opening window has to go before the level is placed. The wrapper is needed because a
        // fatal assertion in a helper does not stop its caller.
        ASSERT_NO_FATAL_FAILURE(CloseTheOpening());
        // Fills unit, which the experience, level-up and dialogue windows use later.
        ASSERT_NO_FATAL_FAILURE(PlaceLevelOne(unit));
        Frames(30);
    }
    // Reaches the manager of the running game through Global::UI, so it is usable only after SetUp
    // has started the game.
    Ostrel::UI::UIWindowManager& windows() { return Global::UI->UI->Window(); }
    std::shared_ptr<Role> unit;
};

TEST_F(WindowShots, EveryWindowOverLevelOneShowsItsFrameTextAndPictures) {
    // Taken before any window opens. More than 40 distinct colours show that the map was really
    // drawn and the screen is not one flat fill.
    const ShotPicture bare = Shot("level1");
    EXPECT_GT(bare.Colours({0, 0, 1920, 1080}), 40) << "the map of level 1";

    windows().Open<UI_Tip_Controller>(std::string("第一关的目标：<color=#FBE251>击败所有敌人</color>。"));
    Frames(10);
    {
        ShotPicture p = Shot("tip_text");
        // Areas are left, top, right, bottom in pixels from the top left corner. This one is a
        // strip 8 wide and 320 high around the left frame line, so a line one pixel wide could
        // give up to 320 gold pixels against the 200 asked for.
        EXPECT_GT(p.Gold({438, 380, 446, 700}), 200) << "tip frame";
        EXPECT_GT(p.Light({500, 480, 1420, 600}), 300) << "tip text";
    }
    // Each window is closed before the next opens, so no picture holds the frame or text of an
    // earlier one.
    windows().Close<UI_Tip_Controller>();
    // A skill ID as content switches the tip to its icon layout, so the text is looked for from x
    // 700 on, to the right of the icon.
    windows().Open<UI_Tip_Controller>(SO_Skill::DB().Values()[1]->ID);
    Frames(10);
    {
        ShotPicture p = Shot("tip_skill");
        EXPECT_GT(p.Gold({438, 380, 446, 700}), 200) << "tip frame";
        EXPECT_GT(p.Colours({516, 456, 604, 544}), 3) << "skill icon";
        EXPECT_GT(p.Light({700, 400, 1440, 680}), 300) << "skill text";
    }
    windows().Close<UI_Tip_Controller>();

    windows().Open<UI_Message_Controller>(std::string("确定要结束本回合吗?"));
    Frames(10);
    {
        ShotPicture p = Shot("message");
        EXPECT_GT(p.Gold({478, 360, 486, 720}), 200) << "question frame";
        EXPECT_GT(p.Light({540, 420, 1380, 560}), 300) << "question text";
        EXPECT_GT(p.Light({680, 630, 900, 690}), 60) << "OK label";
    }
    windows().Close<UI_Message_Controller>();

    const auto items = SO_Item::DB().Values();
    // Uses the second and third item records, so the content needs at least three.
    windows().Open<UI_Reward_Controller>(std::vector<Reward>{{items[1], 1}, {items[2], 3}});
    Frames(10);
    {
        ShotPicture p = Shot("reward");
        EXPECT_GT(p.Gold({558, 240, 566, 840}), 300) << "reward frame";
        EXPECT_GT(p.Light({600, 230, 1320, 300}), 200) << "reward title";
        EXPECT_GT(p.Colours({616, 324, 672, 380}), 3) << "item icon";
        EXPECT_GT(p.Light({700, 320, 1300, 470}), 200) << "item names and counts";
    }
    windows().Close<UI_Reward_Controller>();

    // 40 plus the gain of 30 stays within the level: the bar ends at 70 and no level-up window
    // follows.
    unit->Exp = 40;
    windows().Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(unit, 30));
    // The picture must wait for the bar, which takes 0.5 s to fill for a gain of 30.
    Frames(60);
    {
        ShotPicture p = Shot("exp");
        EXPECT_GT(p.Gold({438, 400, 446, 680}), 200) << "experience frame";
        EXPECT_GT(p.Colours({500, 460, 620, 580}), 2) << "unit icon";
        EXPECT_GT(p.Light({700, 420, 1480, 480}), 200) << "numbers";
        // Counts yellow pixels; the limit on blue keeps white text out. The area is 360 by 20, or
        // 7200 pixels, of which more than 2000 must be filled.
        EXPECT_GT(p.Count({740, 530, 1100, 550},
                          [](const engine::Color32& c) { return c.r > 200 && c.g > 160 && c.b < 140; }),
                  2000)
            << "the bar filled to 70";
    }
    windows().Close<UI_Exp_Controller>();

    // Raised before the opening because the window shows the step into the unit's present level: a
    // unit at level 6 is shown as 5 with +1.
    unit->Level += 1;
    windows().Open<UI_LevelUp_Controller>(std::shared_ptr<Role>(unit));
    Frames(60);
    {
        ShotPicture p = Shot("levelup");
        EXPECT_GT(p.Gold({458, 280, 466, 800}), 300) << "level-up frame";
        EXPECT_GT(p.Light({760, 285, 1160, 340}), 300) << "title";
        EXPECT_GT(p.Light({500, 330, 1440, 720}), 800) << "rows";
    }
    windows().Close<UI_LevelUp_Controller>();

    UI_Dialog_ControllerParam line;
    line.isDouble = true;
    line.text = "这里就是边境的要塞吗?看来敌人已经在等着我们了。";
    line.role1 = unit->Database;
    line.role1Name = unit->Name;
    line.role2 = SO_Role::DB().Values().back();
    line.role2Name = "敌将";
    windows().Open<UI_Dialog_Controller>(line);
    // Longer than for the other windows, since the line is typed out gradually and the text check
    // needs enough of it on screen.
    Frames(120);
    {
        ShotPicture p = Shot("dialog");
        EXPECT_GT(p.Gold({78, 800, 86, 1040}), 150) << "speech frame";
        EXPECT_GT(p.Light({120, 830, 1800, 900}), 400) << "the line";
        // The listener's tint darkens a portrait but keeps its colours apart, so the same limit
        // serves both sides.
        EXPECT_GT(p.Colours({280, 440, 520, 700}), 4) << "left portrait";
        EXPECT_GT(p.Colours({1400, 440, 1640, 700}), 4) << "right portrait";
    }
    windows().Close<UI_Dialog_Controller>();

    windows().Open<UI_Clear_Controller>(true);
    Frames(10);
    {
        ShotPicture p = Shot("victory");
        // The strip is 1700 wide, so more than 2000 gold pixels cannot come from a single row: the
        // frame line has to be thicker than one pixel.
        EXPECT_GT(p.Gold({100, 417, 1800, 425}), 2000) << "banner frame";
        EXPECT_GT(p.Light({760, 440, 1160, 640}), 1000) << "victory text";
    }
    windows().Close<UI_Clear_Controller>();

    // Letterboxed at 1024 x 768: the design size scaled by 1024/1920 between two black bars.
    Resize(1024, 768, 30);
    windows().Open<UI_Message_Controller>(std::string("确定要返回主菜单吗?"));
    Frames(10);
    {
        ShotPicture p = Shot("message_1024", 1024, 768);
        // The scale is 1024/1920, so 1080 becomes 576 high and leaves a bar of 96 above and below.
        // The sample ends at 92, just inside the top bar, and not one pixel there may have a
        // channel above 16.
        EXPECT_EQ(p.Count({0, 56, 1024, 92},
                          [](const engine::Color32& c) { return c.r > 16 || c.g > 16 || c.b > 16; }),
                  0)
            << "top bar";
        // The question's full-size frame strip after scaling: x 478 becomes about 255, and y 720
        // becomes 384 plus the bar of 96, which is 480.
        EXPECT_GT(p.Gold({254, 290, 260, 480}), 100) << "question frame, scaled";
        EXPECT_GT(p.Light({300, 320, 740, 390}), 100) << "question text, scaled";
    }
    windows().Close<UI_Message_Controller>();
}

}  // namespace
