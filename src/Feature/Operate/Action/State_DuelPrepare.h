#pragma once
// Opens the duel preparation screen and waits for its cancel or the end of the duel.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_DuelPrepare final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
};

}  // namespace Marovane::Runtime::Operate
