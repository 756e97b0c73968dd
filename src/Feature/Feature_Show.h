#pragma once
// The battle presentation feature: the state machine that plays a composed duel attack by attack.
// The machine is made with the feature and runs once per frame; it does nothing until the duel
// screen starts it.
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/FSM/FSM.h"

namespace Marovane::Runtime {

class Feature_Show : public Feature_Base {
public:
    void OnUpdate() override { fsm.Update(); }

    Ostrel::Utility::FSM fsm;
};

}  // namespace Marovane::Runtime
