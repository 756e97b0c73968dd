#pragma once
// The level-title window with its jingle; leaving the state runs the level events of the title's
// end while the window is still open, then closes it.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_LevelTitleAnime final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;
    void PlayOver();

    bool isPlayOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_LevelTitleAnime, State_LevelTitleAnime, isPlayOver)

}  // namespace Marovane::Runtime::Operate
