#pragma once
// The action menu is open for the current unit; the menu's buttons set the flags its triggers read.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_WaitSelectMenu final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
};

}  // namespace Marovane::Runtime::Operate
