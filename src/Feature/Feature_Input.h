#pragma once
// The click classification: once per frame, before the turn flow and the screens look, decides
// whether the player clicked the map in this frame and what the click hit (the current unit,
// another controllable or uncontrollable unit, a cell of one of the player's range overlays, or
// plain terrain), moves the map cursor there and plays the unit-click sound.
#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"
#include "engine/core/Math.h"

namespace Marovane::Runtime {

class Feature_Input : public Feature_Base {
public:
    void OnUpdate() override;

    // true: a touch going down counts as the click; false: a touch lifted without a drag.
    bool IsDownMode = true;
    bool IsClick = false;
    bool IsClickTerrain = false;
    bool IsClickPlayerMoveRange = false;
    bool IsClickPlayerAttackRange = false;
    bool IsClickPlayerAwakeRange = false;
    bool IsClickPlayerHealRange = false;
    bool IsClickPlayerSwapRange = false;
    bool IsClickRole = false;
    bool IsClickCurrentRole = false;
    bool IsClickControllableRole = false;
    bool IsClickUnControllableRole = false;
    // The cell of the latest click that reached the map test; not cleared each frame.
    engine::Vector3Int currentFrameClickCellPosition{0, 0, 0};

    // Sets the five range flags from the overlay on the range layer at the cell; no overlay there
    // changes nothing.
    void IsRangeTile(Vector2Int cell);

private:
    void ClearFlags();
};

}  // namespace Marovane::Runtime
