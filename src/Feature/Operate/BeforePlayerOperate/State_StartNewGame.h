#pragma once
// Builds the first level of a new game: its level events, its map, its placed units and the camera.
#include "Data/Vector2Int.h"
#include "Feature/Operate/OperateState.h"
#include "Feature/Operate/Trigger_StateOver.h"

namespace Marovane::Runtime::Operate {

class State_StartNewGame final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;

    // The view size and cell of a level entry's camera: the unit the camera looks at (the hero on
    // the map and alive, else the first such player unit), else (12, 10).
    static constexpr int ENTRY_VIEW_SIZE = 5;
    static Vector2Int EntryCameraCell();
    // Every unit of the level's placements, each on its cells in list order.
    static void CreateLevelRoles(int levelID);

    bool isLoaded = false;
};

OSTREL_OPERATE_STATE_TRIGGER(Trigger_StartNewGame, State_StartNewGame, isLoaded)

}  // namespace Marovane::Runtime::Operate
