#pragma once
// The after-duel step: deaths on the map, drops, the after-duel skills, then the end of the
// challenger's action (or, when the challenger died, the action-end level events alone).
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_DuelAfter final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;

    bool duelAfterOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_DuelAfterOver, State_DuelAfter, duelAfterOver)

}  // namespace Marovane::Runtime::Operate
