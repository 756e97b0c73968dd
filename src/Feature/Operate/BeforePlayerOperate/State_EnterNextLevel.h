#pragma once
// The entry of the next level: its map (unless drawn already), the start cells, the carried-over
// player units placed on them, the level's new units, the camera, then the start-position page,
// whose start button sends SelectPositionOver. The level's events are initialised only once the
// start positions are confirmed.
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_EnterNextLevel final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;
    void SelectPositionOver();

    // The deployed player units, table order, on the level's start cells in list order; units beyond
    // the number of start cells stay where they were.
    static void PlaceCarriedPlayers(int levelID);

    bool selectPositionOver = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_EnterNextLevel, State_EnterNextLevel, selectPositionOver)

}  // namespace Marovane::Runtime::Operate
