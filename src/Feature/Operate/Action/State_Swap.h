#pragma once
// Opens the swap screen and waits for its cancel or completion flag.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_Swap final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
};

}  // namespace Marovane::Runtime::Operate
