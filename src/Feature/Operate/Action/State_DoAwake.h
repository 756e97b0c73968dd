#pragma once
// The awaken confirmation: its OK opens the awaken screen, its Cancel sets awakeCancel.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_DoAwake final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
};

}  // namespace Marovane::Runtime::Operate
