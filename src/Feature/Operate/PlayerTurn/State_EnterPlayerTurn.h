#pragma once
// The start of the player's turn: the turn banner; when it closes, terrain healing and the resets of
// the last deaths and duel; when the state is left, the turn-start level events, the aura moments 4
// and 5 and the camera.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_EnterPlayerTurn final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;
    void OnEnterPlayerTurn();

    // With 自动聚焦 on, centres the camera on the unit the camera looks at, else on (12, 10); the
    // view size stays.
    static engine::Task<void> ResetCamera();

    bool displayOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_EnterPlayerTurnOver, State_EnterPlayerTurn, displayOver)

// The aura moments of a faction's turn start (4, then 5; bonuses before skills in each).
void TurnStartAuras();

}  // namespace Marovane::Runtime::Operate
