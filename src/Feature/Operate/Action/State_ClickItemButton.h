#pragma once
// Opens the item screen for the current unit and waits for its cancel or completion flag.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_ClickItemButton final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
};

}  // namespace Marovane::Runtime::Operate
