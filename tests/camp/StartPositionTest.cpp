// Pins the start-position page after a real level entry: picking a unit, picking it again (it stays
// picked), swapping two units, moving one onto an empty start cell (its old cell stays marked),
// a click on an empty cell with nothing picked, the panel sides by the cursor's viewport point,
// start (the camp's pages closed, the map page open, the level goes on) and cancel (the level back
// to the camp's, the units the entry made removed by run-time ID while an older party member of the
// same character stays, the unit selection back with only forced units).
#include "CampFixture.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class StartPositionTest : public CampTest {
protected:
    // 齐格菲 (forced), 克蕾儿 and 艾莉 chosen after level 1, level 2 entered.
    UI_SetOriginPosition_Controller* Enter() {
        AllowLevel2();
        for (EM_Role id : {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉, EM_Role::蒂娃}) Join(id);
        OpenCamp(1)->view->出击选择->onClick.Invoke();
        auto* select = Page<UI_Prepare_RoleSelect_Controller>();
        select->roleUIList[1]->出击按钮->onClick.Invoke();
        select->roleUIList[2]->出击按钮->onClick.Invoke();
        select->view->出击->onClick.Invoke();
        auto r = driver->StepUntil([&] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 120);
        EXPECT_TRUE(r.satisfied);
        return Page<UI_SetOriginPosition_Controller>();
    }
    // A click on a map cell as the input feature classifies it, seen by the page in its frame.
    void Click(UI_SetOriginPosition_Controller& page, Vector2Int cell) {
        auto& input = *Global::INPUT;
        input.IsClickPlayerMoveRange = input.IsClickPlayerAttackRange = input.IsClickPlayerAwakeRange = false;
        input.IsClickPlayerHealRange = input.IsClickPlayerSwapRange = false;
        input.IsRangeTile(cell);
        std::shared_ptr<Role> role;
        input.IsClickRole = Global::ROLE->HadRole(cell, role);
        if (role) Global::ROLE->SetClickRoleID(role->ID);
        input.IsClick = true;
        input.currentFrameClickCellPosition = {cell.x, cell.y, 0};
        page.OnUpdate();
        input.IsClick = input.IsClickRole = input.IsClickPlayerMoveRange = false;
    }
    static Vector2Int Cell(int i) { return SO_Level::DB().At(2)->positions[i]; }
};

TEST_F(StartPositionTest, PickSwapAndMoveAmongTheStartCells) {
    auto* page = Enter();
    ASSERT_NE(page, nullptr);
    auto sieg = Unit(EM_Role::齐格菲), claire = Unit(EM_Role::克蕾儿), ellie = Unit(EM_Role::艾莉);
    ASSERT_EQ(sieg->CellPosCurrent, Cell(0));
    ASSERT_EQ(claire->CellPosCurrent, Cell(1));
    ASSERT_EQ(ellie->CellPosCurrent, Cell(2));

    Click(*page, Cell(5));  // an empty start cell with nothing picked
    EXPECT_FALSE(page->isHadSwapLeft);
    Click(*page, Cell(0));
    Click(*page, Cell(0));  // the same unit again: still picked
    EXPECT_TRUE(page->isHadSwapLeft);
    EXPECT_EQ(page->roleA, sieg);
    Click(*page, Cell(1));
    EXPECT_FALSE(page->isHadSwapLeft);
    EXPECT_EQ(sieg->CellPosCurrent, Cell(1));
    EXPECT_EQ(claire->CellPosCurrent, Cell(0));

    Click(*page, Cell(2));
    Click(*page, Cell(4));
    EXPECT_EQ(ellie->CellPosCurrent, Cell(4));
    std::shared_ptr<Role> none;
    EXPECT_FALSE(Global::ROLE->HadRole(Cell(2), none));
    Global::INPUT->IsClickPlayerMoveRange = false;
    Global::INPUT->IsRangeTile(Cell(2));
    EXPECT_TRUE(Global::INPUT->IsClickPlayerMoveRange);  // still a start cell

    // A cell off the start positions is not a place to go.
    Click(*page, Cell(4));
    Click(*page, {12, 2});
    EXPECT_EQ(ellie->CellPosCurrent, Cell(4));
}

TEST_F(StartPositionTest, ThePanelsKeepToTheSideAwayFromTheCursor) {
    auto* page = Enter();
    ASSERT_NE(page, nullptr);
    auto* view = page->view;
    page->UpdateMenuPosition(0.5f, 0.5f);
    EXPECT_EQ(view->info->parent(), view->posLeft);
    EXPECT_EQ(view->tip->parent(), view->posDown);
    page->UpdateMenuPosition(0.39f, 0.3f);
    EXPECT_EQ(view->info->parent(), view->posRight);
    EXPECT_EQ(view->tip->parent(), view->posUp);
    page->UpdateMenuPosition(0.4f, 0.31f);
    EXPECT_EQ(view->info->parent(), view->posLeft);
    EXPECT_EQ(view->tip->parent(), view->posDown);
}

TEST_F(StartPositionTest, StartClosesTheCampAndTheLevelGoesOn) {
    auto* page = Enter();
    ASSERT_NE(page, nullptr);
    page->view->出击->onClick.Invoke();
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Global::UI->UI->Panel().uiStack().size(), 1u);
    StepToState("State_SelectTerrain", 900);
    EXPECT_EQ(Global::DATA->CurrentLevelID, 2);
    Global::INPUT->IsClickPlayerMoveRange = false;
    Global::INPUT->IsRangeTile(Cell(3));
    EXPECT_FALSE(Global::INPUT->IsClickPlayerMoveRange);  // the start marks are gone
}

TEST_F(StartPositionTest, CancelRemovesExactlyTheUnitsTheEntryMade) {
    // Level 2 brings a second 蒂娃 for the player; the party's own 蒂娃 is older.
    SO_OriginRole newcomer;
    newcomer.id = EM_Role::蒂娃;
    newcomer.faction = EM_Faction::玩家;
    newcomer.level = 3;
    newcomer.age = 20;
    newcomer.positions = {{5, 10}};
    EditLevel(2).newRoles.push_back(std::make_shared<SO_OriginRole>(newcomer));
    auto* page = Enter();
    ASSERT_NE(page, nullptr);
    auto older = Unit(EM_Role::蒂娃);
    ASSERT_EQ(Global::ROLE->Players().size(), 5u);
    ASSERT_GT(Global::ROLE->Robots().size(), 0u);

    page->view->取消->onClick.Invoke();
    EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
    EXPECT_TRUE(Global::DATA->IsInPrepare());
    EXPECT_EQ(Global::ROLE->Robots().size(), 0u);
    ASSERT_EQ(Global::ROLE->Players().size(), 4u);
    bool olderStays = false;
    for (const auto& p : Global::ROLE->Players().Values()) olderStays = olderStays || p == older;
    EXPECT_TRUE(olderStays);
    auto* select = Page<UI_Prepare_RoleSelect_Controller>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->view->已选人数->text, "1");
    EXPECT_EQ(select->roleUIList.size(), 4u);
}

}  // namespace
}  // namespace camp_tests
