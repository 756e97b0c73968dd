#pragma once
// The operation feature: the state machine that owns the course of a level, from its entry through
// the player's turn (selection, movement, action menu, targeting, each action) to the computer
// factions' turns and back. It is also the only channel between that machine and the in-level
// screens: screens set the request and completion flags and the unit IDs held here, the machine's
// triggers poll them, and the machine answers the screens on the message bus.
//
// Three kinds of flag: cancel and completion flags are consumed by the trigger that reads them; the
// eight button flags are cleared together by the map screen whenever a state sends
// ResetActionMenuButtonFlag; duelOver stays set after a duel until the next duel starts.
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/FSM/FSM.h"

namespace Marovane::Runtime {

class Feature_Operate : public Feature_Base {
public:
    // Builds the machine's table (62 rows); the machine stays without a state until a Start.
    void OnAdd() override;
    void OnUpdate() override { FSM.Update(); }

    // Enters the machine in state T without waiting for the entry; called by the ways into play.
    // The force switch of the unit buttons is forgotten, so nothing chosen between levels (the map
    // preview sets these while the machine is stopped) switches the first selection state of a level.
    template <class T>
    void Start() {
        ClearForceSwitch();
        FSM.EnterState<T>().Forget();
    }
    // With no current state (never started, or stopped) these do nothing and log nothing.
    void Pause();
    void Resume();
    void Stop();
    bool HasState() const { return FSM.CurrentState != nullptr; }

    // The living units of the faction whose turn it is (player units on the map first, then
    // computer units, table order) are readied: counters zeroed, idle look, able to act again.
    void SetRoleIdle();
    // The same walk: each unit's terrain healing.
    void TriggerTerrainBuff();
    // Forgets the last unit that died in a duel and its killer.
    void ResetLastDeadRoleInfo();

    Ostrel::Utility::FSM FSM;
    int awakeTargetRoleID = 0;
    bool awakeCancel = false;
    bool awakeOver = false;
    bool isForceSwitch = false;
    int doHealRoleID = 0;
    int healTargetRoleID = 0;
    bool healCancel = false;
    bool healOver = false;
    bool duelCancel = false;
    bool duelOver = false;
    bool useItemCancel = false;
    bool useItemOver = false;
    bool playerTurnOver = false;
    bool robotTurnOver = false;
    int doSwapRoleID = 0;
    int swapTargetRoleID = 0;
    bool swapCancel = false;
    bool swapOver = false;
    bool btnAction = false;
    bool btnActionMenuAwake = false;
    bool btnActionMenuAttack = false;
    bool btnActionMenuHeal = false;
    bool btnActionMenuSwap = false;
    bool btnActionMenuItem = false;
    bool btnActionMenuOver = false;
    bool btnActionMenuCancel = false;

private:
    void ClearForceSwitch();
};

}  // namespace Marovane::Runtime
