#pragma once
// A unit the player cannot command is shown (an enemy, an ally, a player unit that has acted): its
// info and, while it is active, its move range in its faction's tile. Every action ends here; when
// the current unit is still controllable the machine passes on to the controllable selection.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_SelectRoleUncontrollable final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;

private:
    void SwitchRole();
};

}  // namespace Marovane::Runtime::Operate
