// Pins the way from the opening to play: one tap skips the opening to the title and changes the
// music, the second closes the opening (removing the main feature) and opens the main menu with
// no loading bar left; the main menu's items in order; a new game with no save starting at once
// and with saves in slots 3 and 40 (two pages) asking with the count 2 and starting on OK; the quit
// question and its OK; the after-clear tip; an item kind outside the list refused; a return to the
// menu not restarting its music.
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Main.h"
#include "Feature/Feature_Save.h"
#include "Feature/GameWorld.h"
#include "UI/Menu/UI_About_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

TEST_F(MenusTest, OneTapSkipsToTheTitleTheSecondOpensTheMainMenu) {
    auto* opening = Window<UI_OpenAnime_Controller>();
    EXPECT_EQ(opening->skipNumber, 0);
    EXPECT_EQ(Global::AUDIO->currentMusicID, "BGM_Fire");
    EXPECT_LT(opening->view->标题->alpha, 1.0f);
    ASSERT_NE(Global::WORLD->GetFeature<Feature_Main>(), nullptr);

    Tap();
    driver->Step(3);
    EXPECT_TRUE(WindowOpen<UI_OpenAnime_Controller>());
    EXPECT_EQ(opening->skipNumber, 1);
    EXPECT_EQ(opening->view->标题->alpha, 1.0f);
    EXPECT_EQ(opening->view->开场动画->alpha, 0.0f);
    EXPECT_EQ(Global::AUDIO->currentMusicID, "BGM_Title");
    EXPECT_EQ(Page<UI_MainMenu_Controller>(), nullptr);

    Tap();
    EXPECT_FALSE(WindowOpen<UI_OpenAnime_Controller>());
    EXPECT_FALSE(WindowOpen<UI_LoadingBar_Controller>());
    EXPECT_EQ(Global::WORLD->GetFeature<Feature_Main>(), nullptr);
    ASSERT_NE(Page<UI_MainMenu_Controller>(), nullptr);
    EXPECT_EQ(Global::AUDIO->currentMusicID, "BGM_MainMenu");
}

TEST_F(MenusTest, TheMainMenuListsItsItemsInOrderAndRebuildsOnReopen) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> expected = {"开始游戏", "读取存档", "游戏设置", "游戏手册",
                                               "关于",     "通关特典", "删除存档", "退出游戏"};
    auto texts = [&] {
        std::vector<std::string> t;
        for (auto* item : menu->menuItemUIList) t.push_back(item->菜单项文本->text);
        return t;
    };
    EXPECT_EQ(texts(), expected);
    menu->OnOpen();
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(menu->menuItemUIPool->Count(), expected.size());
}

TEST_F(MenusTest, AnItemKindOutsideTheListEndsTheBuild) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    menu->view->菜单信息.insert(menu->view->菜单信息.begin() + 1,
                                {"?", UI_MainMenu_View::EM_MainMenuItemType(8)});
    EXPECT_THROW(menu->OnOpen(), std::out_of_range);
    EXPECT_EQ(menu->menuItemUIList.size(), 1u);
}

TEST_F(MenusTest, NewGameWithoutSavesStartsAtOnce) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    Press(*menu, "开始游戏");
    EXPECT_FALSE(WindowOpen<UI_Message_Controller>());
    driver->Step(2);
    EXPECT_EQ(State(), "State_OvertureAnime");
    EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
}

TEST_F(MenusTest, NewGameWithSavesOnTwoPagesAsksWithTheirCount) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    Global::SAVE->SaveByID(3);
    Global::SAVE->SaveByID(40);
    Press(*menu, "开始游戏");
    ASSERT_TRUE(WindowOpen<UI_Message_Controller>());
    auto* question = Window<UI_Message_Controller>();
    EXPECT_EQ(question->messageView->弹窗文本->text,
              "有 <color=yellow>2</color> 个存档, 要重新开始新游戏吗?\n存档不受影响");
    driver->Step(2);
    EXPECT_EQ(State(), "");
    question->OnClickOK();
    driver->Step(2);
    EXPECT_EQ(State(), "State_OvertureAnime");
    EXPECT_EQ(Global::SAVE->GetSaveCount(), 2);
}

TEST_F(MenusTest, QuitAsksAndItsOkQuits) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    Press(*menu, "退出游戏");
    auto* question = Window<UI_Message_Controller>();
    ASSERT_TRUE(WindowOpen<UI_Message_Controller>());
    EXPECT_EQ(question->messageView->弹窗文本->text,
              "要直接 <color=red>退出游戏</color> 吗？\n未保存的进度将会丢失！");
    question->OnClickCancel();
    EXPECT_FALSE(e.rt().quitRequested());
    EXPECT_EQ(Page<UI_MainMenu_Controller>(), menu);
    Press(*menu, "退出游戏");
    question->OnClickOK();
    EXPECT_TRUE(e.rt().quitRequested());
}

TEST_F(MenusTest, TheAfterClearItemOnlyShowsItsTip) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    Press(*menu, "通关特典");
    EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
    EXPECT_EQ(Page<UI_MainMenu_Controller>(), menu);
}

TEST_F(MenusTest, AReturnFromAPageKeepsTheMenuMusicGoing) {
    auto* menu = ToMainMenu();
    ASSERT_NE(menu, nullptr);
    Press(*menu, "关于");
    auto* about = Page<UI_About_Controller>();
    ASSERT_NE(about, nullptr);
    driver->Step(40);
    EXPECT_GT(about->view->尺寸内容->sizeDelta().y, about->view->尺寸日志->rect().height);
    about->Close();
    EXPECT_EQ(Page<UI_MainMenu_Controller>(), menu);
    EXPECT_EQ(Global::AUDIO->currentMusicID, "BGM_MainMenu");
}

}  // namespace
}  // namespace menus_tests
