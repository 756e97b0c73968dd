/*
 * Builds the state machine that drives a level, from entry through selection, the action menu,
 * targeting and actions to the change of turns, and offers small helpers around it. Each AddMap
 * row names a state, the trigger that leaves it and the state that follows, so the table in OnAdd
 * is the map of what can follow what. The helpers at the end walk the living units of the faction
 * whose turn it is, or reset records kept in Global::DATA.
 */
#include "Feature/Feature_Operate.h"

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/Action/State_ClickItemButton.h"
#include "Feature/Operate/Action/State_ClickOverButton.h"
#include "Feature/Operate/Action/State_DoAwake.h"
#include "Feature/Operate/Action/State_DuelAfter.h"
#include "Feature/Operate/Action/State_DuelPrepare.h"
#include "Feature/Operate/Action/State_HealPrepare.h"
#include "Feature/Operate/Action/State_Swap.h"
#include "Feature/Operate/BeforePlayerOperate/State_EnterMapBySave.h"
#include "Feature/Operate/BeforePlayerOperate/State_EnterNextLevel.h"
#include "Feature/Operate/BeforePlayerOperate/State_LevelTitleAnime.h"
#include "Feature/Operate/BeforePlayerOperate/State_OvertureAnime.h"
#include "Feature/Operate/BeforePlayerOperate/State_StartNewGame.h"
#include "Feature/Operate/PlayerTurn/State_EnterPlayerTurn.h"
#include "Feature/Operate/PlayerTurn/State_ExitPlayerTurn.h"
#include "Feature/Operate/RobotTurn/State_EnterRobotTurn.h"
#include "Feature/Operate/Select/State_Moving.h"
#include "Feature/Operate/Select/State_SelectRoleControllable.h"
#include "Feature/Operate/Select/State_SelectRoleUncontrollable.h"
#include "Feature/Operate/Select/State_SelectTerrain.h"
#include "Feature/Operate/Select/State_WaitSelectMenu.h"
#include "Feature/Operate/Target/State_ClickAwakeButton.h"
#include "Feature/Operate/Target/State_ClickDuelButton.h"
#include "Feature/Operate/Target/State_ClickHealButton.h"
#include "Feature/Operate/Target/State_ClickSwapButton.h"
#include "Feature/Operate/Trigger_ClickItemButton.h"
#include "Feature/Operate/Trigger_Clicks.h"
#include "Feature/Operate/Trigger_Flags.h"
#include "Feature/Operate/Trigger_Targets.h"

namespace Marovane::Runtime {

using namespace Operate;

void Feature_Operate::OnAdd() {
    FSM.EnableLog = false;
    // A state that throws leaves the level's course with nowhere to go: the game goes back to the
    // main menu with a tip rather than staying on a screen nothing drives any more.
    FSM.OnFailure = [this](const std::string& state, std::exception_ptr error) {
        // The machine is stopped first, so it is no longer running when the level entry is
        // abandoned.
        Stop();
        if (Global::DATA) Global::DATA->AbandonEntry("状态 " + state, error);
    };
    // Level entry.
    FSM.AddMap<State_OvertureAnime, Trigger_OvertureAnime, State_StartNewGame>();
    // A new game and a next level meet in State_LevelTitleAnime and share the way from there:
    // title, State_EnterPlayerTurn, then State_SelectTerrain.
    FSM.AddMap<State_StartNewGame, Trigger_StartNewGame, State_LevelTitleAnime>();
    FSM.AddMap<State_EnterNextLevel, Trigger_EnterNextLevel, State_LevelTitleAnime>();
    FSM.AddMap<State_LevelTitleAnime, Trigger_LevelTitleAnime, State_EnterPlayerTurn>();
    // A saved map goes straight to selection, so neither the title nor State_EnterPlayerTurn is
    // passed on this way.
    FSM.AddMap<State_EnterMapBySave, Trigger_EnterMapBySave, State_SelectTerrain>();
    // Selection.
    FSM.AddMap<State_SelectTerrain, Trigger_SelectRoleControllable, State_SelectRoleControllable>();
    FSM.AddMap<State_SelectTerrain, Trigger_SelectRoleUnControllable, State_SelectRoleUncontrollable>();
    // The asked and the automatic end of the turn are separate triggers with the same target. Both
    // are mapped from the three selection states only, so the menu, a move or an action has to
    // reach one of those before the turn can end.
    FSM.AddMap<State_SelectTerrain, Trigger_ExitPlayerTurn, State_ExitPlayerTurn>();
    FSM.AddMap<State_SelectTerrain, Trigger_AutoExitPlayerTurn, State_ExitPlayerTurn>();
    FSM.AddMap<State_SelectRoleUncontrollable, Trigger_Back, State_SelectTerrain>();
    FSM.AddMap<State_SelectRoleUncontrollable, Trigger_SelectTerrain, State_SelectTerrain>();
    FSM.AddMap<State_SelectRoleUncontrollable, Trigger_SelectRoleControllable,
               State_SelectRoleControllable>();
    // A row from a state to itself: picking another unit of the same sort needs its own
    // transition, or the pick would have nowhere to lead.
    FSM.AddMap<State_SelectRoleUncontrollable, Trigger_SelectRoleUnControllable,
               State_SelectRoleUncontrollable>();
    FSM.AddMap<State_SelectRoleUncontrollable, Trigger_ExitPlayerTurn, State_ExitPlayerTurn>();
    FSM.AddMap<State_SelectRoleUncontrollable, Trigger_AutoExitPlayerTurn, State_ExitPlayerTurn>();
    FSM.AddMap<State_SelectRoleControllable, Trigger_Back, State_SelectTerrain>();
    FSM.AddMap<State_SelectRoleControllable, Trigger_SelectTerrain, State_SelectTerrain>();
    FSM.AddMap<State_SelectRoleControllable, Trigger_SelectRoleControllable, State_SelectRoleControllable>();
    FSM.AddMap<State_SelectRoleControllable, Trigger_SelectRoleUnControllable,
               State_SelectRoleUncontrollable>();
    // State_Moving has a single way out, Trigger_MoveOver, so a move under way cannot be left by
    // going back or by selecting something else.
    FSM.AddMap<State_SelectRoleControllable, Trigger_SelectMoveRange, State_Moving>();
    // Opens the menu without passing State_Moving, for a unit that acts without a move.
    FSM.AddMap<State_SelectRoleControllable, Trigger_ClickActionButton, State_WaitSelectMenu>();
    FSM.AddMap<State_SelectRoleControllable, Trigger_ExitPlayerTurn, State_ExitPlayerTurn>();
    FSM.AddMap<State_SelectRoleControllable, Trigger_AutoExitPlayerTurn, State_ExitPlayerTurn>();
    FSM.AddMap<State_Moving, Trigger_MoveOver, State_WaitSelectMenu>();
    // The action menu.
    FSM.AddMap<State_WaitSelectMenu, Trigger_Back, State_SelectRoleControllable>();
    // Selecting terrain while the menu is open steps back to the selected unit, as Trigger_Back
    // does, and not to State_SelectTerrain. Getting there takes two steps, for example
    // Trigger_Back from the menu and Trigger_Back again from State_SelectRoleControllable.
    FSM.AddMap<State_WaitSelectMenu, Trigger_SelectTerrain, State_SelectRoleControllable>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_SelectRoleControllable, State_SelectRoleControllable>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_SelectRoleUnControllable, State_SelectRoleUncontrollable>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickAwakeButton, State_ClickAwakeButton>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickAttackButton, State_ClickDuelButton>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickHealButton, State_ClickHealButton>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickItemButton, State_ClickItemButton>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickSwapButton, State_ClickSwapButton>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickOverButton, State_ClickOverButton>();
    FSM.AddMap<State_WaitSelectMenu, Trigger_ClickCancelButton, State_SelectRoleControllable>();
    // Targeting and the actions.
    FSM.AddMap<State_ClickAwakeButton, Trigger_Back, State_WaitSelectMenu>();
    // Awake, duel, heal and swap share one shape: going back or finding no target returns to the
    // menu, a chosen target starts the action, and cancelling the action returns to targeting
    // rather than to the menu.
    FSM.AddMap<State_ClickAwakeButton, Trigger_NoSelectTarget, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickAwakeButton, Trigger_SelectedTarget_Awake, State_DoAwake>();
    FSM.AddMap<State_DoAwake, Trigger_AwakeCancel, State_ClickAwakeButton>();
    // A finished action ends in State_SelectRoleUncontrollable, which has no row to the menu, so
    // another action first needs a new selection of a controllable unit.
    FSM.AddMap<State_DoAwake, Trigger_AwakeOver, State_SelectRoleUncontrollable>();
    FSM.AddMap<State_ClickDuelButton, Trigger_Back, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickDuelButton, Trigger_NoSelectTarget, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickDuelButton, Trigger_SelectedTarget_Battle, State_DuelPrepare>();
    FSM.AddMap<State_DuelPrepare, Trigger_DuelCancel, State_ClickDuelButton>();
    // The duel alone has a further state between its end and the selection, and State_DuelAfter
    // has no cancel row: once the duel is over it can only run on.
    FSM.AddMap<State_DuelPrepare, Trigger_DuelOver, State_DuelAfter>();
    FSM.AddMap<State_DuelAfter, Trigger_DuelAfterOver, State_SelectRoleUncontrollable>();
    FSM.AddMap<State_ClickHealButton, Trigger_Back, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickHealButton, Trigger_NoSelectTarget, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickHealButton, Trigger_SelectedTarget_Heal, State_HealPrepare>();
    FSM.AddMap<State_HealPrepare, Trigger_HealCancel, State_ClickHealButton>();
    FSM.AddMap<State_HealPrepare, Trigger_HealOver, State_SelectRoleUncontrollable>();
    FSM.AddMap<State_ClickSwapButton, Trigger_Back, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickSwapButton, Trigger_NoSelectTarget, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickSwapButton, Trigger_SelectedTarget_Swap, State_Swap>();
    FSM.AddMap<State_Swap, Trigger_SwapCancel, State_ClickSwapButton>();
    FSM.AddMap<State_Swap, Trigger_SwapOver, State_SelectRoleUncontrollable>();
    // Using an item has no separate targeting state, so its cancel leads directly to the menu.
    FSM.AddMap<State_ClickItemButton, Trigger_UseItemCancel, State_WaitSelectMenu>();
    FSM.AddMap<State_ClickItemButton, Trigger_UseItemOver, State_SelectRoleUncontrollable>();
    // No row leads back from here; once chosen, this action can only complete.
    FSM.AddMap<State_ClickOverButton, Trigger_OverActionOver, State_SelectRoleUncontrollable>();
    // The turns.
    FSM.AddMap<State_EnterPlayerTurn, Trigger_EnterPlayerTurnOver, State_SelectTerrain>();
    FSM.AddMap<State_ExitPlayerTurn, Trigger_ExitPlayerTurnOver, State_EnterRobotTurn>();
    // Closes the ring of turns: player turn, its exit, robot turn, player turn again.
    // State_EnterPlayerTurn is therefore entered both after the level title and after every robot
    // turn.
    FSM.AddMap<State_EnterRobotTurn, Trigger_ExitRobotTurnOver, State_EnterPlayerTurn>();
}

// The two forceTrigger flags belong to the trigger classes and not to this object, so they are
// cleared by name together with isForceSwitch; resetting only the member would leave them as they
// were.
void Feature_Operate::ClearForceSwitch() {
    isForceSwitch = false;
    Trigger_SelectRoleControllable::forceTrigger = false;
    Trigger_SelectRoleUnControllable::forceTrigger = false;
}

// Pause, Resume and Stop do nothing while the machine has no state, so callers need not ask first
// whether a level is running.
void Feature_Operate::Pause() {
    if (HasState()) FSM.Pause();
}

void Feature_Operate::Resume() {
    if (HasState()) FSM.Resume();
}

void Feature_Operate::Stop() {
    if (HasState()) FSM.Stop();
}

namespace {

// The living units of the faction whose turn it is: player units on the map, then computer units.
template <class F>
void ForTurnFaction(F each) {
    if (!Global::ROLE || !Global::DATA) return;
    // Read once before the walk, so all units are compared with the same faction even if the
    // callback changes whose turn it is.
    const EM_Faction faction = Global::DATA->CurrentTurnFaction;
    // A player unit can be in the table without being on the map, hence the IsGoMap test that
    // computer units do not have.
    for (const auto& player : Global::ROLE->Players().Values())
        if (player->IsGoMap && !player->IsDead && player->Faction == faction) each(*player);
    for (const auto& robot : Global::ROLE->Robots().Values())
        if (!robot->IsDead && robot->Faction == faction) each(*robot);
}

}  // namespace

void Feature_Operate::SetRoleIdle() {
    // Global::ROLE needs no test inside the callback, because ForTurnFaction returns before
    // calling it when the role feature is null.
    ForTurnFaction([](Role& unit) { Global::ROLE->SetRoleIdle(false, unit.ID); });
}

void Feature_Operate::TriggerTerrainBuff() {
    ForTurnFaction([](Role& unit) { unit.TriggerTerrainBuff(); });
}

void Feature_Operate::ResetLastDeadRoleInfo() {
    if (!Global::DATA) return;
    // Both records are overwritten with default ones as a pair, so a killer is never left standing
    // beside an emptied record of the dead unit.
    Global::DATA->LastDeadRoleInfo = Feature_Data::DeadRoleInfo{};
    Global::DATA->LastDeadRoleKillerInfo = Feature_Data::DeadRoleInfo{};
}

}  // namespace Marovane::Runtime
