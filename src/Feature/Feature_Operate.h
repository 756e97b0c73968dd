#pragma once
// The operation feature: the state machine that owns the course of a level and of the turns. Its
// table is built when the feature is added and the machine runs once per frame; the machine does
// nothing until a level entry starts it in a state.
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/FSM/FSM.h"

namespace Marovane::Runtime {

class Feature_Operate : public Feature_Base {
public:
    void OnAdd() override;
    void OnUpdate() override { fsm.Update(); }

    void Stop() { fsm.Stop(); }
    void Pause() { fsm.Pause(); }
    void Resume() { fsm.Resume(); }

    Ostrel::Utility::FSM fsm;
};

}  // namespace Marovane::Runtime
