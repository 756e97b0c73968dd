#pragma once
// A unit the player can command is selected: it walks in place and its move range shows. Once the
// unit is shown and no touch is active, a click counts when a touch is lifted without a drag, so the
// release of the touch that selected the unit is never a second click; leaving restores touch-down.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_SelectRoleControllable final : public OperateState {
public:
    using OperateState::OperateState;
    void OnState() override;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;

    bool IsCheck = false;

private:
    void SwitchRole();
};

}  // namespace Marovane::Runtime::Operate
