// Pins the map menu opened over the HUD: its texts; end turn at once or after the confirmation
// (declining leaves the menu open and the flag unset); the save and load flags; the return to the
// main menu (two closes under the loading bar) and the quit, each after its question, the quit with
// the window sound and then the click; every close bringing the terrain panel back.
#include "Feature/Feature_Save.h"
#include "MapScreensFixture.h"
#include "UI/Map/UI_MapMenu_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_About_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "engine/core/Runtime.h"

namespace mapscreens_tests {
namespace {

// The fixture builds a stack of three pages, the about page, the HUD and the map menu on top, so a
// test can tell one close (the HUD is current) from two (the about page is).
class MapMenuTest : public MapScreensTest {
protected:
    void SetUp() override {
        MapScreensTest::SetUp();
        // Global holds a bare pointer to this fixture's own member, so TearDown must null it
        // before the fixture is destroyed.
        Global::SAVE = &save;
        data.CurrentTurnFaction = EM_Faction::玩家;
        data.CurrentTurnNumber = 4;
        data.CurrentLevelWinDistribute = "击败所有敌人";
        data.CurrentLevelLoseDistribute = "齐格菲阵亡";
        // This unit has not acted, which gives the 1 in the end-turn question. Making it current
        // gives the return to the main menu a role ID to reset.
        roles.SetCurrentRoleID(roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {2, 2}, true)->ID);
        Open<UI_About_Controller>();  // stands for the main menu below the HUD
        Open<UI_Map_Controller>();
        menu = Open<UI_MapMenu_Controller>();
        ASSERT_NE(menu, nullptr);
        v = menu->menuView;
        ASSERT_TRUE(v->missingWidgets().empty()) << v->missingWidgets().front();
        // The sound keys are replaced after the menu is open. A missing sound is logged with its
        // key, so these names are what Sounds() returns.
        v->soundClick = "S_Click";
        v->soundClose = "S_Close";
        // Opening the pages may already have recorded terrain switches and sounds. Both records
        // are emptied here because the tests compare them whole.
        terrain.clear();
        Sounds();
    }
    void TearDown() override {
        Global::SAVE = nullptr;
        MapScreensTest::TearDown();
    }
    Feature_Save save;
    UI_MapMenu_Controller* menu = nullptr;
    UI_MapMenu_View* v = nullptr;
};

TEST_F(MapMenuTest, ShowsTheTurnAndTheConditions) {
    EXPECT_EQ(TextOf(v->当前回合数), "4");
    EXPECT_EQ(TextOf(v->胜利条件), "击败所有敌人");
    EXPECT_EQ(TextOf(v->失败条件), "齐格菲阵亡");
}

TEST_F(MapMenuTest, EndTurnAtOnceWithoutTheConfirmation) {
    // With the setting off, the click itself ends the turn and closes the menu, with no question
    // between.
    setting.SetData().结束确认 = false;
    v->结束回合->Click();
    EXPECT_TRUE(operate.playerTurnOver);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Click"});
    EXPECT_TRUE(Current<UI_Map_Controller>());
    // The whole record is compared, so the close must send the terrain switch exactly once.
    EXPECT_EQ(terrain, std::vector<bool>{true});
}

TEST_F(MapMenuTest, DecliningTheConfirmationKeepsTheMenu) {
    setting.SetData().结束确认 = true;
    v->结束回合->Click();
    auto* question = Window<UI_Message_Controller>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question->messageView->弹窗文本),
              "还有 <color=yellow>1</color> 名伙伴没有行动, 要结束回合吗?");
    question->OnClickCancel();
    EXPECT_FALSE(operate.playerTurnOver);
    EXPECT_TRUE(Current<UI_MapMenu_Controller>());
    // The declined question is gone, so the button has to be pressed again. Window() finds open
    // windows only, which makes the next line depend on a new question having opened.
    v->结束回合->Click();
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_TRUE(operate.playerTurnOver);
    EXPECT_TRUE(Current<UI_Map_Controller>());
}

TEST_F(MapMenuTest, SaveAndLoadSetTheirFlags) {
    v->存档->Click();
    EXPECT_TRUE(Current<UI_Save_Controller>());
    EXPECT_EQ(save.operateType, Feature_Save::EM_Operate_Type::Save);
    EXPECT_TRUE(save.saveFromMapMenu);
    // The flags tell where the save page was opened from, so the ones for the other two places
    // must stay unset.
    EXPECT_FALSE(save.saveFromMap || save.saveFromPrepare);
    // Closing the save page uncovers the menu, which must be current again before its load button
    // is pressed.
    pages().Close();
    ASSERT_TRUE(Current<UI_MapMenu_Controller>());
    v->读档->Click();
    EXPECT_TRUE(Current<UI_Load_Controller>());
    EXPECT_EQ(save.operateType, Feature_Save::EM_Operate_Type::Load);
    EXPECT_TRUE(save.loadFromMapMenu);
    EXPECT_FALSE(save.loadFromMainMenu);
}

TEST_F(MapMenuTest, ReturnToTheMainMenuClosesTheMenuAndTheHud) {
    v->回主菜单->Click();
    auto* question = Window<UI_Message_Controller>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question->messageView->弹窗文本),
              "要返回 <color=red>主菜单</color> 吗？\n未保存的进度将会丢失！");
    // Only the window sound is heard here, while the quit button adds its click after it.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Window"});
    question->OnClickCancel();
    EXPECT_TRUE(Current<UI_MapMenu_Controller>());
    v->回主菜单->Click();
    // No engine step runs between this call and the checks, so both closes and the reset must be
    // finished when it returns. Of the three pages one is left.
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_TRUE(Current<UI_About_Controller>());
    EXPECT_EQ(pages().uiStack().size(), 1u);
    // Window() also gives null for a window that was opened and closed again, so this checks that
    // the loading bar is no longer up.
    EXPECT_EQ(Window<UI_LoadingBar_Controller>(), nullptr);
    EXPECT_EQ(roles.CurrentRoleID, Global::MIN);  // the game reset
}

TEST_F(MapMenuTest, QuitAsksThenQuits) {
    v->退出游戏->Click();
    auto* question = Window<UI_Message_Controller>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question->messageView->弹窗文本),
              "要直接 <color=red>退出游戏</color> 吗？\n未保存的进度将会丢失！");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"S_Window", "S_Click"}));
    // Asking must not quit by itself: the request appears only after OK.
    EXPECT_FALSE(eng->rt().quitRequested());
    question->OnClickOK();
    EXPECT_TRUE(eng->rt().quitRequested());
}

TEST_F(MapMenuTest, CloseResumesAndBringsTheTerrainBack) {
    v->关闭->Click();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Close"});
    EXPECT_TRUE(Current<UI_Map_Controller>());
    EXPECT_EQ(terrain, std::vector<bool>{true});
}

}  // namespace
}  // namespace mapscreens_tests
