// Pins the temple and the class change: the revive price (base + Level × per level) with too little
// money and with exactly enough, the last revive closing the page after its notice, the class-change
// list (below JOB_CHANGE_LEVEL or changed already: not listed; nobody: the page closes), the emblem
// taken from the package before the warehouse, cancel changing nothing, and a learned skill of the
// new job handed back as a skill book into the warehouse with its notice.
#include <algorithm>

#include "CampFixture.h"
#include "DataBase/SO_Job.h"
#include "UI/Camp/UI_ClassChange_Controller.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/Camp/UI_Temple_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class TempleTest : public CampTest {
protected:
    UI_Temple_Controller* Open(bool revive) {
        auto* prepare = OpenCamp(2);
        (revive ? prepare->view->复活 : prepare->view->转职)->onClick.Invoke();
        driver->StepUntil([this] { return Page<UI_Temple_Controller>() != nullptr; }, 30);
        return Page<UI_Temple_Controller>();
    }
};

TEST_F(TempleTest, RevivePricesTipsAndTheLastReviveClosesThePage) {
    auto sieg = Join(EM_Role::齐格菲, 10);
    Join(EM_Role::克蕾儿, 3);
    sieg->IsDead = true;
    sieg->Hp = 0;
    const auto& config = *SO_Config::CONFIG;
    const int price = config.REVIVE_PRICE_BASE + 10 * config.REVIVE_PRICE_LEVEL;
    ASSERT_EQ(price, 2000);
    Global::DATA->Money = 1999;
    auto* page = Open(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view->菜单标题->text, "复活");
    EXPECT_EQ(page->view->提示->text, "选择角色复活");
    ASSERT_EQ(page->roleUIList.size(), 1u);
    EXPECT_EQ(page->roleUIList[0]->出击按钮文本->text, "复活");

    page->roleUIList[0]->出击按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "没有足够的金钱复活齐格菲!\n<color=red>1999</color> / 2000");
    EXPECT_EQ(page->view->提示->text, TipText());
    CloseTip();

    Global::DATA->Money = 2000;
    page->roleUIList[0]->出击按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要花费 <color=yellow>2000</color> 金钱复活 <color=green>齐格菲</color> 吗?");
    Answer(true);
    EXPECT_EQ(Global::DATA->Money, 0);
    EXPECT_FALSE(sieg->IsDead);
    EXPECT_EQ(sieg->Hp, sieg->九维生命值上限);
    EXPECT_EQ(TipText(), "<color=green>齐格菲</color> 已复活!");
    CloseTip();
    EXPECT_EQ(TipText(), "<color=green>没有同伴需要复活!</color>");
    EXPECT_EQ(Page<UI_Temple_Controller>(), page);
    CloseTip();
    EXPECT_NE(Page<UI_Prepare_Controller>(), nullptr);
    EXPECT_FALSE(Global::UI->IsGoRevive);
}

TEST_F(TempleTest, NobodyToChangeClosesThePage) {
    Join(EM_Role::齐格菲, SO_Config::CONFIG->JOB_CHANGE_LEVEL - 1);
    Join(EM_Role::克蕾儿, SO_Config::CONFIG->JOB_CHANGE_LEVEL)->HadChanged = true;
    auto* page = Open(false);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->roleUIList.empty());
    EXPECT_EQ(TipText(), "<color=red>没有同伴可以转职!</color>");
    CloseTip();
    EXPECT_NE(Page<UI_Prepare_Controller>(), nullptr);
}

TEST_F(TempleTest, TheClassChangeUsesThePackagesEmblemAndHandsBackLearnedSkills) {
    auto sieg = Join(EM_Role::齐格菲, 20, {EM_Item::铁剑, EM_Item::剑术的证明});
    sieg->LearnedSkills.push_back(EM_Skill::必杀);
    Global::DATA->WareHouse.push_back(NewItem(EM_Item::剑术的证明));
    auto* page = Open(false);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->roleUIList.size(), 1u);
    EXPECT_EQ(page->roleUIList[0]->出击按钮文本->text, "转职");

    // Cancel: nothing is spent.
    page->roleUIList[0]->出击按钮->onClick.Invoke();
    ASSERT_TRUE(IsOpen<UI_ClassChange_Controller>());
    auto* window = Windows().Preload<UI_ClassChange_Controller>();
    EXPECT_EQ(window->view->转职前.名称->text, "剑士");
    EXPECT_EQ(window->view->转职后.名称->text, "剑圣");
    EXPECT_EQ(window->view->加成[0]->text, "+3");    // 生命: 4 − 1
    EXPECT_FALSE(window->view->加成[3]->enabled());  // 魔力: no gain, no text
    EXPECT_EQ(window->view->加成[9]->text, "+1");    // 移动: 6 − 5
    window->view->取消按钮->onClick.Invoke();
    driver->Step(20);
    EXPECT_FALSE(sieg->HadChanged);
    EXPECT_EQ(sieg->Items().size(), 2u);
    EXPECT_EQ(Global::DATA->WareHouse.size(), 1u);
    EXPECT_EQ(TipText(), "");

    page->roleUIList[0]->出击按钮->onClick.Invoke();
    Windows().Preload<UI_ClassChange_Controller>()->view->转职按钮->onClick.Invoke();
    driver->Step(20);
    EXPECT_TRUE(sieg->HadChanged);
    EXPECT_EQ(sieg->Job->jobName, "剑圣");
    const std::string changed =
        "齐格菲 使用 <color=yellow>剑术的证明</color> 转职成为 <color=green>剑圣</color> !";
    EXPECT_EQ(TipText(), changed);
    EXPECT_EQ(page->view->提示->text, changed);
    EXPECT_EQ(sieg->Items().size(), 1u);  // the package's emblem, used up
    EXPECT_EQ(Global::DATA->WareHouse.size(), 1u);
    CloseTip();
    driver->Step(20);
    EXPECT_EQ(TipText(), "技能 必杀 已作为技能书返还到仓库");
    ASSERT_EQ(Global::DATA->WareHouse.size(), 2u);
    EXPECT_EQ(Global::DATA->WareHouse[1]->database->id, EM_Item::技能书_必杀);
    CloseTip();
    driver->Step(20);
    EXPECT_TRUE(page->roleUIList.empty());
    EXPECT_EQ(TipText(), "<color=red>没有同伴可以转职!</color>");
}

TEST_F(TempleTest, WithoutTheEmblemNoWindowOpens) {
    Join(EM_Role::齐格菲, 20);
    auto* page = Open(false);
    ASSERT_NE(page, nullptr);
    page->roleUIList[0]->出击按钮->onClick.Invoke();
    EXPECT_EQ(TipText(), "没有转职所需道具 !\n<color=yellow>剑术的证明</color>");
    EXPECT_FALSE(IsOpen<UI_ClassChange_Controller>());
}

}  // namespace
}  // namespace camp_tests
