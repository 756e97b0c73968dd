#pragma once
// The end of the player's turn: the player's units are readied, so they look idle during the
// computer factions' turns.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_ExitPlayerTurn final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;

    bool isOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_ExitPlayerTurnOver, State_ExitPlayerTurn, isOver)

}  // namespace Marovane::Runtime::Operate
