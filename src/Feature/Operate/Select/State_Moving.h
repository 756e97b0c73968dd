#pragma once
// The selected unit walks to the tapped cell of its move range: path search (awaited while frames
// go on), the path's arrow, then the walk; Trigger_MoveOver ends the state when the walk is over.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_Moving final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
};

}  // namespace Marovane::Runtime::Operate
