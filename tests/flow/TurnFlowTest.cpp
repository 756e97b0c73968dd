// Plays level 1 headless through scripted taps: a new game enters level 1 through the overture and
// the title; the hero is selected and moved, the move taken back from the menu (back on its cell,
// both counters 0, the same range shown), moved again, sent to attack an enemy placed beside it (the
// duel's end given as the presentation gives it, by duelOver), ended; the other units end from the
// menu and with 自动结束 on the turn ends by itself; the computer factions' banners follow (their
// units end at once until the AI acts for them; the village's old man, an ally since the opening
// event, lives through them) and turn 2 begins with the player's banner. Without
// any computer unit no computer banner opens.
#include <algorithm>

#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Setting.h"
#include "FlowFixture.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/render/Tilemap.h"

namespace flow_tests {
namespace {

class TurnFlowTest : public FlowTest {
protected:
    std::vector<Vector2Int> RangeCells() {
        std::vector<Vector2Int> cells;
        const auto& size = Global::MAP->currentMap->size;
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (Global::MAP->tilemapRange->GetTile({x, y, 0})) cells.push_back({x, y});
        return cells;
    }
    // The first cell of the painted range that holds no unit.
    Vector2Int FreeRangeCell() {
        for (Vector2Int c : RangeCells()) {
            std::shared_ptr<Role> there;
            if (!Global::ROLE->HadRole(c, there)) return c;
        }
        ADD_FAILURE() << "no free cell in the range";
        return {};
    }
    std::shared_ptr<Role> Unit(EM_Role id) { return Global::ROLE->GetByEnumID(id); }
    // Selects a player unit by a tap and ends it from the menu.
    void EndFromMenu(const std::shared_ptr<Role>& unit) {
        TapCell(unit->CellPosCurrent);
        StepToState("State_SelectRoleControllable", 5);
        Hud()->OnClickAction();
        StepToState("State_WaitSelectMenu", 5);
        Hud()->OnClickOver();
        StepToState("State_SelectRoleUncontrollable", 10);
        ASSERT_FALSE(unit->IsActive);
    }
};

TEST_F(TurnFlowTest, ANewGamePlaysTheFirstTurnRound) {
    NewGameToPlayerTurn();
    EXPECT_EQ(banners(), (std::vector<std::pair<int, EM_Faction>>{{1, EM_Faction::玩家}}));
    auto hero = Unit(EM_Role::齐格菲);
    ASSERT_NE(hero, nullptr);
    const Vector2Int start = hero->CellPosCurrent;

    // Select, move.
    TapCell(start);
    StepToState("State_SelectRoleControllable", 5);
    ASSERT_EQ(Global::ROLE->CurrentRoleID, hero->ID);
    EXPECT_TRUE(Hud()->infoPanelShown);
    EXPECT_TRUE(Hud()->terrainShown);
    EXPECT_EQ(Hud()->terrainInfo, Global::MAP->GetTerrainInfo(start));
    const auto range = RangeCells();
    ASSERT_FALSE(range.empty());
    const Vector2Int target = FreeRangeCell();
    driver->Step(2);  // the release of the selecting touch is not a second click
    TapCell(target);
    StepToState("State_WaitSelectMenu", 600);
    EXPECT_EQ(hero->CellPosCurrent, target);
    EXPECT_GT(hero->HadUseMoveCost, 0);
    EXPECT_TRUE(Hud()->actionMenuShown);

    // Undo from the menu.
    Hud()->OnClickCancel();
    StepToState("State_SelectRoleControllable", 5);
    EXPECT_EQ(hero->CellPosCurrent, start);
    EXPECT_EQ(hero->HadMoveCellCount, 0);
    EXPECT_EQ(hero->HadUseMoveCost, 0);
    EXPECT_EQ(RangeCells(), range);

    // Move again, then attack an enemy placed beside the new cell.
    driver->Step(2);
    TapCell(target);
    StepToState("State_WaitSelectMenu", 600);
    const Vector2Int beside = PutEnemyBeside(target);
    ASSERT_GE(beside.x, 0) << "no enemy unit";
    ASSERT_TRUE(hero->Menu_CanAttack());
    Hud()->OnClickAttack();
    StepToState("State_ClickDuelButton", 5);
    TapCell(beside);
    StepToState("State_DuelPrepare", 5);
    auto* prepare = dynamic_cast<UI_DuelPrepare_Controller*>(Global::UI->UI->Panel().current());
    ASSERT_NE(prepare, nullptr);
    EXPECT_FALSE(Global::OPERATE->duelOver);
    prepare->OnClickStart();  // the duel page plays the duel; its end closes both pages and sets duelOver
    StepToStateThroughWindows("State_SelectRoleUncontrollable", 3000);
    EXPECT_FALSE(hero->IsActive);
    EXPECT_EQ(hero->CellPosCurrent, target);

    // The others end from the menu; the last one's end ends the turn (自动结束 is on by default).
    ASSERT_TRUE(Global::SETTING->SetData().自动结束);
    for (const auto& p : Global::ROLE->Players().Values())
        if (p->IsGoMap && p->IsActive && !p->IsDead) EndFromMenu(p);
    StepToState("State_EnterRobotTurn", 5);

    // Ally, enemy and neutral banners in turn (their units act and fight), then the player's turn 2.
    StepToStateThroughWindows("State_SelectTerrain", 6000);
    // The old man the story wants evacuated, placed neutral, was made an ally by the opening event:
    // the ally's first turn leaves him be, and the neutral faction, without units, has no turn.
    std::shared_ptr<Role> oldMan;
    for (const auto& r : Global::ROLE->Robots().Values())
        if (r->Database && r->Database->id == EM_Role::NPC_老人) oldMan = r;
    ASSERT_NE(oldMan, nullptr);
    EXPECT_FALSE(oldMan->IsDead);
    EXPECT_EQ(oldMan->Faction, EM_Faction::友方);
    EXPECT_EQ(oldMan->CellPosCurrent, (Vector2Int{2, 6}));
    EXPECT_EQ(banners(), (std::vector<std::pair<int, EM_Faction>>{{1, EM_Faction::玩家},
                                                                  {1, EM_Faction::友方},
                                                                  {1, EM_Faction::敌人},
                                                                  {2, EM_Faction::玩家}}));
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 2);
    EXPECT_EQ(Global::DATA->CurrentTurnFaction, EM_Faction::玩家);
    // Every unit can act again: the player's were readied at the end of their turn, each computer
    // faction's at the end of its own.
    for (const auto& p : Global::ROLE->Players().Values()) {
        if (p->IsGoMap && !p->IsDead) {
            EXPECT_TRUE(p->IsActive) << p->Name;
        }
    }
    for (const auto& r : Global::ROLE->Robots().Values()) EXPECT_TRUE(r->IsActive) << r->Name;
}

TEST_F(TurnFlowTest, WithoutComputerUnitsNoComputerBanner) {
    NewGameToPlayerTurn();
    for (int id : Global::ROLE->Robots().Keys()) Global::ROLE->DisappearForever(id, false);
    Hud()->OnClickEndTurn();
    StepToState("State_EnterRobotTurn", 5);
    // One frame per computer faction and one more, then the player's banner.
    StepToState("State_SelectTerrain", 600);
    EXPECT_EQ(banners(),
              (std::vector<std::pair<int, EM_Faction>>{{1, EM_Faction::玩家}, {2, EM_Faction::玩家}}));
}

TEST_F(TurnFlowTest, WithoutAutoEndTheTurnWaitsForTheButton) {
    Global::SETTING->SetData().自动结束 = false;
    NewGameToPlayerTurn();
    for (const auto& p : Global::ROLE->Players().Values())
        if (p->IsGoMap && p->IsActive && !p->IsDead) EndFromMenu(p);
    driver->Step(30);
    EXPECT_EQ(State(), "State_SelectRoleUncontrollable");
    Hud()->OnClickEndTurn();
    StepToState("State_EnterRobotTurn", 5);
}

}  // namespace
}  // namespace flow_tests

namespace flow_tests {
namespace {

// The item button for a unit without a usable item: the tip opens once however many frames pass,
// the machine waits paused in the menu, and the tip's OK clears the button and resumes it there.
TEST_F(TurnFlowTest, NoUsableItemShowsTheTipOnce) {
    NewGameToPlayerTurn();
    auto hero = Global::ROLE->GetByEnumID(EM_Role::齐格菲);
    TapCell(hero->CellPosCurrent);
    StepToState("State_SelectRoleControllable", 5);
    Hud()->OnClickAction();
    StepToState("State_WaitSelectMenu", 5);
    hero->UsableItems.Clear();
    auto& windows = Global::UI->UI->Window();
    const auto& tipClass = Ostrel::UI::UIControllerRegistry::Window<UI_Tip_Controller>();
    Hud()->OnClickItem();
    driver->Step(30);
    EXPECT_TRUE(windows.IsOpen(tipClass));
    EXPECT_TRUE(Global::OPERATE->FSM.IsPause);
    EXPECT_EQ(State(), "State_WaitSelectMenu");
    auto* tip =
        dynamic_cast<UI_Tip_Controller*>(windows.uiPool().Find(typeid(UI_Tip_Controller))->window.get());
    ASSERT_NE(tip, nullptr);
    tip->OnClickOK();
    EXPECT_FALSE(windows.IsOpen(tipClass));
    EXPECT_FALSE(Global::OPERATE->FSM.IsPause);
    EXPECT_FALSE(Global::OPERATE->btnActionMenuItem);
    driver->Step(5);
    EXPECT_EQ(State(), "State_WaitSelectMenu");
}

}  // namespace
}  // namespace flow_tests
