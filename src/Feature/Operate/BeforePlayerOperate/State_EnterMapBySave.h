#pragma once
// The re-entry of a game saved in a level. Everything of the save has been restored before the
// machine starts here; the state only forgets the last deaths and duel and hands over to terrain
// selection, so the saved turn goes on without a banner and without turn-start events.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_EnterMapBySave final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;

    bool enterOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_EnterMapBySave, State_EnterMapBySave, enterOver)

}  // namespace Marovane::Runtime::Operate
