#pragma once
// The march mode: walks toward the unit's target cell as far as its move allows; with its duel flag it then
// attacks like the hold mode; when it cannot step onto its path it charges.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"

namespace Marovane::Runtime {

class Item;
class Role;

class OnlyMoveMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::行军; }
    engine::Task<void> RobotLogic() override;
    // The reachable free cell farthest along the path of the search result.
    static std::optional<FloodFill::Node> GetFarthestNodeInMinPath(const AStar::Result& minPath,
                                                                   const FloodFill::Result& moveRange);
};

}  // namespace Marovane::Runtime
