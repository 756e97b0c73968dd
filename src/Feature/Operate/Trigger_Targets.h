#pragma once
// The targeting triggers: a tap on a unit standing on a cell of the action's range tile that passes
// the action's check; each stores the chosen unit where the action's screen reads it.
#include "Utility/Runtime/FSM/FSM_Trigger.h"

namespace Marovane::Runtime::Operate {

class Trigger_SelectedTarget_Awake final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

class Trigger_SelectedTarget_Battle final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

class Trigger_SelectedTarget_Heal final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

class Trigger_SelectedTarget_Swap final : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;
};

}  // namespace Marovane::Runtime::Operate
