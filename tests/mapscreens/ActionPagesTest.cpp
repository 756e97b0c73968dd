// Pins the heal, awaken, use-item and swap pages opened as the turn flow opens them: the heal list
// (the awakening staff never listed, one click selects, a second heals) and its empty case (no
// detail, 确定 disabled, cancel still works); heal and awaken setting their flag after the
// experience window and before the action's end, use-item after the end (and after a seed's tip);
// the potion refusal's tip; the swap's one-click select and second-click move, its cancel when
// nothing changed hands and its apply with the packages renumbered 1..n.
#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "MapScreensFixture.h"
#include "UI/Map/UI_Awake_Controller.h"
#include "UI/Map/UI_HealPrepare_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_Swap_Controller.h"
#include "UI/Map/UI_UseItemPrepare_Controller.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"

namespace mapscreens_tests {
namespace {

// Drives the heal, awaken, use-item and swap pages through their own controls and checks what they
// leave in operate, in the packages and in the units' activity. The fixture stands two player
// units side by side over an open map page. A test then fills the packages, writes the unit ids,
// and opens the action page last, because the page builds its list from them on opening. Results
// that need time are awaited with StepUntil, since flashes and windows run over several frames.
// SwapTest extends the same fixture with ready packages.
class ActionPagesTest : public MapScreensTest {
protected:
    void SetUp() override {
        MapScreensTest::SetUp();
        data.CurrentTurnFaction = EM_Faction::玩家;
        // The units stand on neighbouring cells, (4,4) and (5,4), so the staves and the swap reach
        // from one to the other.
        hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 3), {4, 4}, true);
        healer = roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家, 3), {5, 4}, true);
        // The map page is opened first, so it is the page that becomes current again when an
        // action page closes on top of it.
        Open<UI_Map_Controller>();
        // Reading the sounds also empties the record; this drops those of the setup so that later
        // exact comparisons see just the test's own.
        Sounds();
    }
    // The returned pointer is the very item in the package, so a test can watch its Durability
    // drop after a use.
    std::shared_ptr<Item> Give(const std::shared_ptr<Role>& unit, EM_Item id) {
        auto item = std::make_shared<Item>(*SO_Item::DB().Find(id));
        unit->AddItem(item);
        unit->UpdateUsableItem();
        return item;
    }
    // Clears whatever the unit was created with, so that indexes and counts in a test depend on
    // its Give calls alone.
    void Empty(const std::shared_ptr<Role>& unit) {
        unit->ResetItemIDInPackage({});
        unit->UpdateUsableItem();
    }
    // Reads the names as displayed by the entries, while the overload below reads them from the
    // items' data.
    static std::vector<std::string> Names(const std::vector<UI_RoleStatus_Item_View*>& entries) {
        std::vector<std::string> out;
        for (auto* e : entries) out.push_back(TextOf(e->物品名称));
        return out;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<Item>>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i->database->名称);
        return out;
    }
    // Steps until the condition holds (at most seconds of game time).
    bool StepUntil(const std::function<bool()>& done, double seconds = 3) {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is evaluated once more on return, so success on the very last step still counts; done
        // must therefore bear repeated calls.
        for (int i = 0; i < int(seconds / kFrame) && !done(); ++i) Step();
        return done();
    }
    std::shared_ptr<Role> hero, healer;
};

// The package order is 圣杖, 治疗之杖, 恢复之杖. With the first left out, list index 0 is the second item of
// the package, so list indexes and package positions differ by one here.
TEST_F(ActionPagesTest, HealListsTheReachingStavesSelectsThenHeals) {
    Empty(healer);
    Give(healer, EM_Item::圣杖);
    Give(healer, EM_Item::治疗之杖);
    Give(healer, EM_Item::恢复之杖);
    // Low HP leaves room for healing and gives the later comparison with 5 a meaning.
    hero->Hp = 5;
    roles.SetCurrentRoleID(healer->ID);
    operate.doHealRoleID = healer->ID;
    operate.healTargetRoleID = hero->ID;
    auto* page = Open<UI_HealPrepare_Controller>();
    ASSERT_NE(page, nullptr);
    // The message part is evaluated only when the assertion fails, so front() is not reached on an
    // empty list.
    ASSERT_TRUE(page->healView->missingWidgets().empty()) << page->healView->missingWidgets().front();
    page->healView->soundClick = "S_Click";
    EXPECT_EQ(Names(page->itemUIList()), (std::vector<std::string>{"治疗之杖", "恢复之杖"}));
    EXPECT_EQ(page->healWeaponIndex, 0);
    EXPECT_TRUE(page->healView->确定->interactable);

    // One click on the other entry selects it.
    page->itemUIList()[1]->物品按钮->Click();
    EXPECT_EQ(page->healWeaponIndex, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Click"});
    EXPECT_EQ(hero->Hp, 5);

    // A second click heals with it.
    const int durability = page->currentUsableHealWeapons[1]->Durability;
    // Computed before the healing click, while the target's HP is still 5. It must be above zero,
    // since without experience no experience window opens and the wait below would run out.
    const int exp = Feature_Data::HealExp(*healer, *hero);
    ASSERT_GT(exp, 0);
    page->itemUIList()[1]->物品按钮->Click();
    // Just the first sound is compared, because the same click may lead to further ones.
    EXPECT_EQ(Sounds().front(), "S_Heal");
    EXPECT_EQ(page->currentUsableHealWeapons[1]->Durability, durability - 1);
    EXPECT_GT(hero->Hp, 5);

    // The flash, the close, then the experience window; healOver only after it.
    ASSERT_TRUE(StepUntil([&] { return Window<UI_Exp_Controller>() != nullptr; }));
    // The heal page is already closed while the experience window stands, so the window lies over
    // the map.
    EXPECT_TRUE(Current<UI_Map_Controller>());
    EXPECT_FALSE(operate.healOver);
    EXPECT_TRUE(healer->IsActive);
    auto* expWindow = Window<UI_Exp_Controller>();
    ASSERT_TRUE(StepUntil([&] { return expWindow->expView->关闭->interactable; }));
    expWindow->OnClickOK();
    ASSERT_TRUE(StepUntil([&] { return operate.healOver; }));
    // Waited for separately: healOver goes up first and the healer's action ends afterwards, so
    // IsActive may still be true when the flag is seen.
    ASSERT_TRUE(StepUntil([&] { return !healer->IsActive; }));
    EXPECT_FALSE(operate.healCancel);
    // The target can still act: the HUD goes on showing the healer.
    EXPECT_EQ(roles.CurrentRoleID, healer->ID);
}

// Counterpart of the closing check in the previous test: there the target could still act and the
// healer stayed current, here the target is inactive and takes over as the current unit.
TEST_F(ActionPagesTest, HealingAUnitThatHasActedMakesItCurrent) {
    Empty(healer);
    Give(healer, EM_Item::治疗之杖);
    hero->Hp = 5;
    hero->IsActive = false;
    roles.SetCurrentRoleID(healer->ID);
    healer->Level = 99;  // no experience: healOver follows the fade directly
    operate.doHealRoleID = healer->ID;
    operate.healTargetRoleID = hero->ID;
    auto* page = Open<UI_HealPrepare_Controller>();
    // Guards the premise of the test: if level 99 still earned experience, a window would wait for
    // a click and healOver would not come.
    ASSERT_EQ(Feature_Data::HealExp(*healer, *hero), 0);
    // Goes through the confirm button instead of a second click on the entry; the preselected
    // index 0 is the staff that gets used.
    page->healView->确定->Click();
    ASSERT_TRUE(StepUntil([&] { return operate.healOver; }));
    EXPECT_EQ(Window<UI_Exp_Controller>(), nullptr);
    EXPECT_EQ(roles.CurrentRoleID, hero->ID);
}

TEST_F(ActionPagesTest, OnlyTheAwakeningStaffReachingLeavesNothingToUseButCancel) {
    Empty(healer);
    Give(healer, EM_Item::圣杖);
    operate.doHealRoleID = healer->ID;
    operate.healTargetRoleID = hero->ID;
    auto* page = Open<UI_HealPrepare_Controller>();
    page->healView->soundCancel = "S_Cancel";
    // The empty list is reported as an error in the log, yet the page opens and stays usable for
    // cancelling.
    EXPECT_TRUE(log.Contains(UI_HealPrepare_Controller::NO_WEAPON_ERROR));
    EXPECT_TRUE(page->itemUIList().empty());
    EXPECT_FALSE(page->healView->确定->interactable);
    EXPECT_FALSE(page->healView->详细信息->activeSelf());
    // Called directly because the disabled button cannot lead here. With no staff the call has to
    // return without closing the page, which the step and the check after it confirm.
    page->DoHeal();  // nothing to heal with
    Step();
    EXPECT_TRUE(Current<UI_HealPrepare_Controller>());
    Sounds();
    page->healView->关闭->Click();
    EXPECT_TRUE(operate.healCancel);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Cancel"});
    EXPECT_TRUE(Current<UI_Map_Controller>());
}

// Two staves of the same kind are given, so only the returned pointers tell which of them was
// spent.
TEST_F(ActionPagesTest, AwakeningUsesTheFirstAwakeningStaffAndReportsAfterTheExperience) {
    Empty(healer);
    auto first = Give(healer, EM_Item::圣杖);
    auto second = Give(healer, EM_Item::圣杖);
    hero->Hp = 5;
    // No id of the acting unit is written to operate here; the current unit is the one that
    // awakens.
    roles.SetCurrentRoleID(healer->ID);
    operate.awakeTargetRoleID = hero->ID;
    ASSERT_GT(Feature_Data::HealExp(*healer, *hero), 0);
    const int durability = first->Durability;
    // Opening the page performs the awakening by itself: the durability and HP have changed right
    // afterwards, with no button pressed and no frame stepped.
    Open<UI_Awake_Controller>();
    EXPECT_EQ(first->Durability, durability - 1);
    EXPECT_EQ(second->Durability, durability);
    EXPECT_GT(hero->Hp, 5);
    ASSERT_TRUE(StepUntil([&] { return Window<UI_Exp_Controller>() != nullptr; }));
    EXPECT_TRUE(Current<UI_Map_Controller>());
    EXPECT_FALSE(operate.awakeOver);
    auto* expWindow = Window<UI_Exp_Controller>();
    ASSERT_TRUE(StepUntil([&] { return expWindow->expView->关闭->interactable; }));
    expWindow->OnClickOK();
    ASSERT_TRUE(StepUntil([&] { return operate.awakeOver; }));
    ASSERT_TRUE(StepUntil([&] { return !healer->IsActive; }));
    EXPECT_FALSE(operate.awakeCancel);
}

TEST_F(ActionPagesTest, APotionAtFullHpIsRefusedWithATip) {
    Empty(hero);
    auto potion = Give(hero, EM_Item::伤药);
    roles.SetCurrentRoleID(hero->ID);
    // HP at the maximum is what triggers the refusal.
    hero->Hp = hero->九维生命值上限;
    auto* page = Open<UI_UseItemPrepare_Controller>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentItemID, potion->ID);
    page->healView->确定->Click();
    auto* tip = Window<UI_Tip_Controller>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextOf(tip->tipView->消息文本), "<color=yellow>" + hero->Name + "\n不需要使用 伤药</color>");
    // The exact list shows that the tip's window sound was the single sound, so no healing
    // started.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Window"});
    EXPECT_TRUE(Current<UI_UseItemPrepare_Controller>());
    // The refusal costs nothing: the potion keeps its 3 uses, and the successful use further down
    // brings it to 2.
    EXPECT_EQ(potion->Durability, 3);
    tip->OnClickOK();

    // The same potion at lower HP is used; the action ends before useItemOver.
    hero->Hp -= 5;
    // Entry 0 is preselected, so this first click already counts as the second one and uses the
    // potion.
    page->itemUIList()[0]->物品按钮->Click();  // the chosen entry: use
    EXPECT_EQ(Sounds().front(), "S_Heal");
    EXPECT_EQ(potion->Durability, 2);
    ASSERT_TRUE(StepUntil([&] { return operate.useItemOver; }));
    EXPECT_TRUE(Current<UI_Map_Controller>());
    // Checked without a wait, unlike in the heal tests: here the unit's action ends before the
    // flag goes up.
    EXPECT_FALSE(hero->IsActive);
}

// The potion is put in first so that the seed is not the preselected entry and has to be chosen by
// a click.
TEST_F(ActionPagesTest, ASeedEndsWithItsTipBeforeTheFlag) {
    Empty(hero);
    Give(hero, EM_Item::伤药);
    auto seed = Give(hero, EM_Item::力量种子);
    roles.SetCurrentRoleID(hero->ID);
    auto* page = Open<UI_UseItemPrepare_Controller>();
    page->healView->soundClick = "S_Click";
    ASSERT_EQ(page->itemUIList().size(), 2u);
    page->itemUIList()[1]->物品按钮->Click();  // selects
    EXPECT_EQ(page->currentItemID, seed->ID);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Click"});
    page->healView->确定->Click();
    EXPECT_EQ(Sounds().front(), "S_Use");
    ASSERT_TRUE(StepUntil([&] { return Window<UI_Tip_Controller>() != nullptr; }));
    // The action has already ended when the tip appears, while the flag still waits for the tip to
    // be closed.
    EXPECT_FALSE(hero->IsActive);
    EXPECT_EQ(TextOf(Window<UI_Tip_Controller>()->tipView->消息文本), hero->Name + " 力量提升了!");
    // Thirty frames with the tip open show that the flag depends on the confirmation and not on
    // time passing.
    Step(30);
    EXPECT_FALSE(operate.useItemOver);
    Window<UI_Tip_Controller>()->OnClickOK();
    ASSERT_TRUE(StepUntil([&] { return operate.useItemOver; }));
    EXPECT_FALSE(operate.useItemCancel);
}

class SwapTest : public ActionPagesTest {
protected:
    // Left is the hero with 伤药 and 力量种子, right the healer with 治疗之杖. Both ids and packages have to
    // be in place before the page opens. A failed ASSERT here keeps the test body from running
    // with an unusable page.
    void SetUp() override {
        ActionPagesTest::SetUp();
        Empty(hero);
        Empty(healer);
        Give(hero, EM_Item::伤药);
        Give(hero, EM_Item::力量种子);
        Give(healer, EM_Item::治疗之杖);
        operate.doSwapRoleID = hero->ID;
        operate.swapTargetRoleID = healer->ID;
        page = Open<UI_Swap_Controller>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->swapView->missingWidgets().empty()) << page->swapView->missingWidgets().front();
        page->swapView->soundClick = "S_Click";
        page->swapView->soundSwap = "S_Swap";
        Sounds();
    }
    // The entry is looked up at every press, since a move changes the lists; at() throws on a bad
    // index.
    void Press(UI_Swap_Controller::UI_Swap_Controller_Data& side, int i) {
        side.itemList.at(i)->物品按钮->Click();
    }
    UI_Swap_Controller* page = nullptr;
};

TEST_F(SwapTest, SelectThenMoveAndApply) {
    EXPECT_EQ(TextOf(page->swapView->leftView.角色名称), hero->Name);
    EXPECT_EQ(TextOf(page->swapView->leftView.物品名称), "伤药");
    EXPECT_EQ(TextOf(page->swapView->leftView.物品耐久值), "3 / 3");
    Press(page->leftData, 1);
    EXPECT_EQ(page->leftData.selectedIndex, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Click"});
    Press(page->leftData, 1);  // the second click moves it
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Swap"});
    // The seed at left index 1 is appended behind the staff on the right. The selection follows it
    // to right index 1, and the left one falls back to 0.
    EXPECT_EQ(Names(page->leftData.package), std::vector<std::string>{"伤药"});
    EXPECT_EQ(Names(page->rightData.package), (std::vector<std::string>{"治疗之杖", "力量种子"}));
    EXPECT_EQ(page->leftData.selectedIndex, 0);
    EXPECT_EQ(page->rightData.selectedIndex, 1);
    EXPECT_EQ(TextOf(page->swapView->rightView.物品名称), "力量种子");
    // Nothing written yet.
    EXPECT_EQ(hero->ItemCountInPackage(), 2);
    // Closing is what writes the working lists back to the units; until then the hero's package
    // still counts 2.
    page->swapView->关闭->Click();
    EXPECT_TRUE(operate.swapOver);
    EXPECT_FALSE(operate.swapCancel);
    std::vector<std::pair<int, int>> ids;
    for (const auto& i : healer->Items()) ids.push_back({i->ID, i->OwnerID});
    // The moved item takes both the next number and the owner of its new package, giving 1 and 2
    // for the healer.
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{1, healer->ID}, {2, healer->ID}}));
    EXPECT_EQ(Names(healer->Items()), (std::vector<std::string>{"治疗之杖", "力量种子"}));
    EXPECT_EQ(hero->Items().front()->ID, 1);
    ASSERT_TRUE(StepUntil([&] { return !hero->IsActive; }));
    // The swap ends the action of the unit that started it, not the partner's.
    EXPECT_TRUE(healer->IsActive);
}

TEST_F(SwapTest, MovingTheOnlyItemLeavesNoSelectionAndOverAndBackCancels) {
    Press(page->rightData, 0);  // the partner's only item, selected: moved at once
    // An empty side has index -1 and blank detail texts, so code using the index has to expect it.
    EXPECT_EQ(page->rightData.selectedIndex, -1);
    EXPECT_TRUE(page->rightData.package.empty());
    EXPECT_EQ(TextOf(page->swapView->rightView.物品名称), "");
    EXPECT_EQ(TextOf(page->swapView->rightView.物品价格), "");
    // The left side held two items at 0 and 1, so the arriving staff lands at index 2 and is
    // selected there.
    EXPECT_EQ(page->leftData.selectedIndex, 2);
    Press(page->leftData, 2);  // and back
    EXPECT_EQ(page->rightData.selectedIndex, 0);
    EXPECT_EQ(TextOf(page->swapView->rightView.物品名称), "治疗之杖");
    page->swapView->关闭->Click();
    // What counts is the final content, not the number of moves: two moves that undo each other
    // close as a cancel, and the hero keeps his action.
    EXPECT_TRUE(operate.swapCancel);
    EXPECT_FALSE(operate.swapOver);
    // Gives a wrongly started end of action some frames to show before IsActive is checked.
    Step(10);
    EXPECT_TRUE(hero->IsActive);
    EXPECT_EQ(Names(healer->Items()), std::vector<std::string>{"治疗之杖"});
}

TEST(SwapPortrait, FitsIntoItsBoxKeepingItsShape) {
    EXPECT_EQ(UI_Swap_Controller::FitPortrait(200, 400), (engine::Vector2{200, 400}));
    // The smaller of 400/width and 400/height scales both sides. 256 by 256 grows by 1.5625 to 400
    // by 400, 800 by 400 shrinks by 0.5 to 400 by 200, and 200 by 400 stays as it is.
    EXPECT_EQ(UI_Swap_Controller::FitPortrait(256, 256), (engine::Vector2{400, 400}));
    EXPECT_EQ(UI_Swap_Controller::FitPortrait(800, 400), (engine::Vector2{400, 200}));
}

}  // namespace
}  // namespace mapscreens_tests
