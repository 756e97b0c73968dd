#pragma once
// The database feature: when added it loads the map's overlay tiles and the configuration, starts
// the fifteen collects (each sets the shared label and starts its load before the next one starts),
// and once all have delivered resolves the references between assets and validates the content and
// the level events.
// AsyncLoad completes when loadOver is set; when the content is broken it fails instead, with one
// ContentError naming the file and the field, so the start-up stops rather than waiting for ever.
#include <array>
#include <memory>
#include <optional>

#include "DataBase/AssetCollect.h"
#include "DataBase/ContentError.h"
#include "Feature/Feature_Base.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class SO_Tile;

class Feature_Database : public Feature_Base {
public:
    Feature_Database();
    void OnAdd() override;
    // Awaited by the start-up right after adding the feature.
    engine::Task<void> AsyncLoad();

    std::shared_ptr<SO_Tile> cursorTile;
    std::shared_ptr<SO_Tile> moveRangePlayer, moveRangeEnemy, moveRangeNeutral, moveRangeFriend;
    std::shared_ptr<SO_Tile> awakeRange, attackRange, healRange, swapRange, highlightRange;
    std::shared_ptr<SO_Tile> movePathCross, movePathDownLeft, movePathDownRight, movePathLeftRight, movePathUpDown,
        movePathUpLeft, movePathUpRight;
    std::shared_ptr<SO_Tile> moveArrowUp, moveArrowDown, moveArrowLeft, moveArrowRight;

    bool loadOver = false;
    std::array<std::optional<engine::Task<void>>, 15> loadTaskList;
    LabelReference labelReference;
    // The first problem of a failed load; AsyncLoad throws it.
    std::optional<ContentError> loadError;

private:
    engine::Task<void> LoadAll();
    std::optional<engine::Task<void>> loading_;
};

}  // namespace Marovane::Runtime
