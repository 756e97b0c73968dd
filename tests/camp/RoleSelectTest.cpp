// Pins the unit selection page: one entry per living unit in registry order with its state
// ("强制", "离开", "出击", "待机"), the selected and maximum counts, the two maximum tips, select all
// stopping at the maximum in list order, select none keeping forced and absent units, sortie buttons
// of forced and absent units doing nothing, and the enter button at the configured maximum level.
#include "CampFixture.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class RoleSelectTest : public CampTest {
protected:
    // The party 齐格菲 (forced by level 2), 克蕾儿, 艾莉, 霍克 (absent), 里奥 (dead), 蒂娃; the
    // selection page open after level 1.
    UI_Prepare_RoleSelect_Controller* Open(size_t positions = 7) {
        EditLevel(2).cantGoMapRoles = {EM_Role::霍克};
        EditLevel(2).positions.resize(positions);
        for (EM_Role id :
             {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉, EM_Role::霍克, EM_Role::里奥, EM_Role::蒂娃})
            Join(id, id == EM_Role::齐格菲 ? 5 : 1);
        Unit(EM_Role::里奥)->IsDead = true;
        auto* prepare = OpenCamp(1);
        prepare->view->出击选择->onClick.Invoke();
        return Page<UI_Prepare_RoleSelect_Controller>();
    }
    static std::vector<std::string> States(UI_Prepare_RoleSelect_Controller& page) {
        std::vector<std::string> s;
        for (auto* entry : page.roleUIList) s.push_back(entry->名称->text + ":" + entry->出击按钮文本->text);
        return s;
    }
    static UI_RoleSelect_Role_View* EntryOf(UI_Prepare_RoleSelect_Controller& page, const std::string& name) {
        for (auto* entry : page.roleUIList)
            if (entry->名称->text == name) return entry;
        return nullptr;
    }
    static std::string Counts(UI_Prepare_RoleSelect_Controller& page) {
        return page.view->已选人数->text + "/" + page.view->最大出战人数->text;
    }
};

TEST_F(RoleSelectTest, EveryLivingUnitWithItsStateAndTheCounts) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(States(*page), (std::vector<std::string>{"齐格菲:强制", "克蕾儿:待机", "艾莉:待机", "蒂娃:待机",
                                                       "霍克:离开"}));
    EXPECT_EQ(Counts(*page), "1/7");
    auto* first = page->roleUIList[0];
    EXPECT_EQ(first->等级->text, "5 | 0");
    EXPECT_EQ(first->生命值->text, std::to_string(Unit(EM_Role::齐格菲)->Hp));

    EntryOf(*page, "克蕾儿")->出击按钮->onClick.Invoke();
    EXPECT_EQ(EntryOf(*page, "克蕾儿")->出击按钮文本->text, "出击");
    EXPECT_EQ(Counts(*page), "2/7");
    EntryOf(*page, "克蕾儿")->出击按钮->onClick.Invoke();
    EXPECT_EQ(EntryOf(*page, "克蕾儿")->出击按钮文本->text, "待机");
    EXPECT_FALSE(std::dynamic_pointer_cast<Player>(Unit(EM_Role::克蕾儿))->IsGoMap);

    // Forced and absent buttons do nothing.
    page->roleUIList[0]->出击按钮->onClick.Invoke();
    EntryOf(*page, "霍克")->出击按钮->onClick.Invoke();
    EXPECT_EQ(States(*page)[0], "齐格菲:强制");
    EXPECT_EQ(States(*page)[4], "霍克:离开");
    EXPECT_EQ(Counts(*page), "1/7");
}

TEST_F(RoleSelectTest, TheMaximumTipsAndSelectAllStopAtTheMaximum) {
    auto* page = Open(3);
    page->view->全选->onClick.Invoke();
    EXPECT_EQ(States(*page), (std::vector<std::string>{"齐格菲:强制", "克蕾儿:出击", "艾莉:出击", "蒂娃:待机",
                                                       "霍克:离开"}));
    EXPECT_EQ(Counts(*page), "3/3");
    EntryOf(*page, "蒂娃")->出击按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "已达到最大可出击人数!");
    CloseTip();

    page->view->全不选->onClick.Invoke();
    EXPECT_EQ(States(*page), (std::vector<std::string>{"齐格菲:强制", "克蕾儿:待机", "艾莉:待机", "蒂娃:待机",
                                                       "霍克:离开"}));
    EXPECT_EQ(Counts(*page), "1/3");
}

TEST_F(RoleSelectTest, MoreForcedUnitsThanStartCells) {
    EditLevel(2).mandatoryRoles = {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉};
    auto* page = Open(2);
    EXPECT_EQ(Counts(*page), "3/2");
    EntryOf(*page, "蒂娃")->出击按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "错误, 已超过最大可出击人数!");
    CloseTip();
    page->view->全选->onClick.Invoke();
    EXPECT_EQ(EntryOf(*page, "蒂娃")->出击按钮文本->text, "待机");
}

TEST_F(RoleSelectTest, AtTheConfiguredMaximumLevelTheEnterButtonOnlyTips) {
    LimitLevels(1);
    auto* page = Open();
    page->view->出击->onClick.Invoke();
    EXPECT_EQ(TipText(), "不好意思, 第 2 关还没有配置完成!\n请耐心等待 Ostrel 的更新!");
    EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
    EXPECT_EQ(Page<UI_Prepare_RoleSelect_Controller>(), page);
}

// Opened after the last level (no next record): no seats, and the go button answers with the tip.
TEST_F(RoleSelectTest, AfterTheLastLevelThePageHasNoSeatsAndOnlyTips) {
    ASSERT_FALSE(SO_Level::DB().contains(SO_Config::CONFIG->MAX_ACCESS_LEVEL + 1));
    Join(EM_Role::齐格菲);
    OpenCamp(SO_Config::CONFIG->MAX_ACCESS_LEVEL);
    auto* page = Global::UI->UI->Panel().Open<UI_Prepare_RoleSelect_Controller>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->MaxCount(), 0);
    EXPECT_EQ(page->view->最大出战人数->text, "0");
    page->view->出击->onClick.Invoke();
    EXPECT_EQ(TipText(), "不好意思, 第 4 关还没有配置完成!\n请耐心等待 Ostrel 的更新!");
    EXPECT_EQ(Global::DATA->CurrentLevelID, SO_Config::CONFIG->MAX_ACCESS_LEVEL);
}

}  // namespace
}  // namespace camp_tests
