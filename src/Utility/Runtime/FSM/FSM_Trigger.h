#pragma once
// Base of a state machine trigger: one object per (state, trigger class), asked once per frame
// whether its transition fires.
#include "Utility/Runtime/ClassId.h"

namespace Ostrel::Utility {

class FSM_State;

class FSM_Trigger {
public:
    explicit FSM_Trigger(ClassId id) : ID(std::move(id)) {}
    virtual ~FSM_Trigger() = default;

    ClassId ID;
    FSM_State* SelfState = nullptr;
    FSM_State* TargetState = nullptr;

    void Init(FSM_State* stateA, FSM_State* stateB) {
        SelfState = stateA;
        TargetState = stateB;
    }
    // Whether the transition fires now; may read anything in the game.
    virtual bool Handler() = 0;
};

}  // namespace Ostrel::Utility
