#pragma once
// The menu's end button: the current unit's action ends where it stands.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_ClickOverButton final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;

    bool isOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_OverActionOver, State_ClickOverButton, isOver)

}  // namespace Marovane::Runtime::Operate
