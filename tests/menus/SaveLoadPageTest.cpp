// Pins the save and load pages: slot numbering by page (page 2 starts at slot 17) and clamped page
// turns sharing one current page; the store and overwrite questions; a paid save from the map
// taking its book before the write (the slot records 0) and refused at 0 books with no write; a
// free save from the preparation page; the load page's delete leaving the page open with the slot
// empty; a camp save loaded from the main menu opening the preparation page above the main menu.
#include <filesystem>

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Save.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "UI/Window/UI_Tip_View.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

class SaveLoadPageTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        menu = ToMainMenu();
        ASSERT_NE(menu, nullptr);
    }
    std::string Tip() { return Window<UI_Tip_Controller>()->tipView->消息文本->text; }
    UI_MainMenu_Controller* menu = nullptr;
};

TEST_F(SaveLoadPageTest, SlotsAreNumberedByPageAndTurnsClamp) {
    EXPECT_EQ(UI_SaveSlots_View::SlotOf(1, 0), 1);
    EXPECT_EQ(UI_SaveSlots_View::SlotOf(2, 0), 17);
    EXPECT_EQ(UI_SaveSlots_View::SlotOf(4, 15), 64);
    auto* page = OpenSave(false);
    ASSERT_NE(page, nullptr);
    page->view->向左翻页->onClick.Invoke();
    EXPECT_EQ(Global::SAVE->CurrentPage(), 1);
    EXPECT_EQ(page->view->页数->text, "第 1 / 4 页");
    for (int i = 0; i < 5; ++i) page->view->向右翻页->onClick.Invoke();
    EXPECT_EQ(page->view->页数->text, "第 4 / 4 页");
    page->view->向左翻页->onClick.Invoke();
    page->Close();
    Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Load;
    auto* load = Pages().Open<UI_Load_Controller>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->view->页数->text, "第 3 / 4 页");
    EXPECT_EQ(load->view->窗口标题->text, "读取存档");
}

TEST_F(SaveLoadPageTest, APaidSaveTakesItsBookFirstAndIsRefusedWithoutOne) {
    Global::DATA->SaveBook = 1;
    auto* page = OpenSave(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view->记忆之书->text, "1");
    page->view->存档按钮[2]->onClick.Invoke();
    EXPECT_EQ(Question(), "要存储在当前位置吗？\n消耗 1 本记忆之书");
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_EQ(Global::DATA->SaveBook, 0);
    EXPECT_EQ(page->view->记忆之书->text, "0");
    ASSERT_NE(Global::SAVE->Saves().Find(3), nullptr);
    EXPECT_EQ(Global::SAVE->Saves().Find(3)->saveBook, 0);
    EXPECT_EQ(page->view->存档名称[2]->text, Feature_Save::GetSaveTitle(Global::SAVE->Saves().Find(3)));
    EXPECT_FALSE(page->view->存档日期[2]->text.empty());

    page->view->存档按钮[2]->onClick.Invoke();
    EXPECT_EQ(Question(), "要 <color=green>覆盖</color> 当前存档吗？\n消耗 1 本记忆之书");
    page->view->存档按钮[5]->onClick.Invoke();
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
    EXPECT_EQ(Tip(), "记忆之书数量不足!");
    EXPECT_EQ(Global::SAVE->GetSaveCount(), 1);
}

TEST_F(SaveLoadPageTest, AFreeSaveFromThePreparationPageAsksWithoutTheCost) {
    auto* page = OpenSave(false);
    ASSERT_NE(page, nullptr);
    page->view->存档按钮[0]->onClick.Invoke();
    EXPECT_EQ(Question(), "要存储在当前位置吗？\n");
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_EQ(Global::DATA->SaveBook, 0);
    EXPECT_EQ(Global::SAVE->GetSaveCount(), 1);
}

TEST_F(SaveLoadPageTest, DeleteEmptiesTheSlotAndKeepsThePage) {
    Global::SAVE->SaveByID(5);
    Press(*menu, "删除存档");
    auto* load = Page<UI_Load_Controller>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->view->窗口标题->text, "删除存档");
    load->view->存档按钮[4]->onClick.Invoke();
    EXPECT_EQ(Question(), "要 <color=red>删除</color> 当前存档吗？");
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_EQ(Global::SAVE->GetSaveCount(), 0);
    EXPECT_EQ(load->view->存档名称[4]->text, "无存档");
    EXPECT_EQ(Tip(), "存档已删除！");
    EXPECT_EQ(Page<UI_Load_Controller>(), load);
    load->view->存档按钮[4]->onClick.Invoke();
    EXPECT_EQ(Tip(), "没有存档");
}

TEST_F(SaveLoadPageTest, ACampSaveLoadedFromTheMainMenuOpensThePreparationPageAboveIt) {
    Global::DATA->CurrentLevelID = 1;  // the camp after level 1: a camp slot names the level just won
    Global::SAVE->SaveByID(1);
    Press(*menu, "读取存档");
    auto* load = Page<UI_Load_Controller>();
    ASSERT_NE(load, nullptr);
    load->view->存档按钮[0]->onClick.Invoke();
    EXPECT_EQ(Question(), "要 <color=green>读取</color> 当前存档吗？");
    Window<UI_Message_Controller>()->OnClickOK();
    driver->Step(5);
    const auto& stack = Pages().uiStack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].get(), menu);
    EXPECT_NE(dynamic_cast<UI_Prepare_Controller*>(stack[1].get()), nullptr);
}

}  // namespace
}  // namespace menus_tests
