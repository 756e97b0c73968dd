#pragma once
// The triggers that read the frame's click classification and the unit registry: a tap on empty
// terrain, on a cell of the move range, on a unit the player can or cannot command; the end of a
// walk; the automatic end of the player's turn. The two unit-selection triggers can also be forced
// by the previous/next unit buttons: the force flag is one per class, shared by every state that
// lists the trigger, and stays set until a state that lists it checks it.
#include "Utility/Runtime/FSM/FSM_Trigger.h"

namespace Marovane::Runtime::Operate {

class Trigger_SelectTerrain final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

// The same predicate as Trigger_SelectTerrain, in the targeting states.
class Trigger_NoSelectTarget final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

class Trigger_SelectMoveRange final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

class Trigger_MoveOver final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

class Trigger_SelectRoleControllable final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
    static void ForceTrigger() { forceTrigger = true; }
    static inline bool forceTrigger = false;
};

class Trigger_SelectRoleUnControllable final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
    static void ForceTrigger() { forceTrigger = true; }
    static inline bool forceTrigger = false;
};

// The player's turn, 自动结束 on and no deployed living player unit able to act; clears a pending
// end request as well.
class Trigger_AutoExitPlayerTurn final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

}  // namespace Marovane::Runtime::Operate
