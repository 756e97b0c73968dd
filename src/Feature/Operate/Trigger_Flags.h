/*
 * Builds one trigger class per boolean of Feature_Operate from a single template, so that each
 * flag has its own type. A flag set in the shared Global::OPERATE object is seen the next time a
 * matching trigger is checked, and the Consume argument decides whether that check also clears it.
 */
#pragma once
// The triggers that read one flag of the operation feature: the cancel and completion flags, which
// the trigger consumes when it fires, and the menu's button flags and duelOver, which it leaves set.
// Trigger_Back never fires: its rows stand in the table and are never taken.
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"
#include "Utility/Runtime/FSM/FSM_Trigger.h"

namespace Marovane::Runtime::Operate {

// Flag and Consume are fixed at compile time, so the class adds no data of its own.
template <bool Feature_Operate::*Flag, bool Consume>
class Trigger_OperateFlag : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        Feature_Operate* op = Global::OPERATE;
        // Without the operation feature nothing fires. The inner parentheses matter, because !
        // binds tighter than ->*.
        if (!op || !(op->*Flag)) return false;
        // Cleared just before reporting true: a single awakeOver gives true on the first check and
        // false on the second, until it is set again.
        if constexpr (Consume) op->*Flag = false;
        return true;
    }
};

// The field name is pasted into a member pointer, so a misspelled flag fails to compile.
#define OSTREL_OPERATE_FLAG_TRIGGER(Name, Field, Consume)                             \
    class Name final : public Trigger_OperateFlag<&Feature_Operate::Field, Consume> { \
    public:                                                                           \
        using Trigger_OperateFlag::Trigger_OperateFlag;                               \
    };

// Cancel and completion rows pass true, since a leftover flag would end the next visit to the
// state at once. Rows that pass false rely on the flag being cleared elsewhere.
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_AwakeCancel, awakeCancel, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_AwakeOver, awakeOver, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_DuelCancel, duelCancel, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_HealCancel, healCancel, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_HealOver, healOver, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_SwapCancel, swapCancel, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_SwapOver, swapOver, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_UseItemCancel, useItemCancel, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_UseItemOver, useItemOver, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ExitPlayerTurn, playerTurnOver, true)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ExitRobotTurnOver, robotTurnOver, true)

OSTREL_OPERATE_FLAG_TRIGGER(Trigger_DuelOver, duelOver, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickActionButton, btnAction, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickAwakeButton, btnActionMenuAwake, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickAttackButton, btnActionMenuAttack, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickHealButton, btnActionMenuHeal, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickSwapButton, btnActionMenuSwap, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickOverButton, btnActionMenuOver, false)
OSTREL_OPERATE_FLAG_TRIGGER(Trigger_ClickCancelButton, btnActionMenuCancel, false)

#undef OSTREL_OPERATE_FLAG_TRIGGER

class Trigger_Back final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override { return false; }
};

}  // namespace Marovane::Runtime::Operate
