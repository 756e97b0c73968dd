#pragma once
// Nothing selected: the selection is cleared, every overlay goes, the map menu and the terrain panel
// show.
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

class State_SelectTerrain final : public OperateState {
public:
    using OperateState::OperateState;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;
};

// Takes back the selected unit's unconfirmed move: a living active unit off the cell where it began
// the turn goes back there with both move counters 0 and that cell's terrain corrections.
void ResetRolePosition();

}  // namespace Marovane::Runtime::Operate
