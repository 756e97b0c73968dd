#pragma once
// The triggers that wait for their own state's work: each fires once the state it belongs to has
// set its flag (the entry states' loads and screens, the turn banner, the end of a unit's action).
#include "Utility/Runtime/FSM/FSM_Trigger.h"

namespace Marovane::Runtime::Operate {

template <class S, bool S::*Flag>
class Trigger_StateFlag : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        auto* state = dynamic_cast<S*>(SelfState);
        return state && state->*Flag;
    }
};

}  // namespace Marovane::Runtime::Operate

#define OSTREL_OPERATE_STATE_TRIGGER(Name, State, Field)                \
    class Name final : public Trigger_StateFlag<State, &State::Field> { \
    public:                                                             \
        using Trigger_StateFlag::Trigger_StateFlag;                     \
    };
