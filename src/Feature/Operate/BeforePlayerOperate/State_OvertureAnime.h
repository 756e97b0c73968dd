#pragma once
// The first state of a new game: the overture window plays; its close sends OnOvertureAnimeEnd.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_OvertureAnime final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;
    void OvertureNextState();

    bool isPlayOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_OvertureAnime, State_OvertureAnime, isPlayOver)

}  // namespace Marovane::Runtime::Operate
