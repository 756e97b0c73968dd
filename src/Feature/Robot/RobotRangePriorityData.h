#pragma once
// One candidate attack of the alert mode: a target from one distance, the cell to attack from, the
// weapon for that distance and the value candidates are compared by (the target's priority at
// that distance plus the terrain weight of the cell).
#include <memory>
#include <optional>

#include "Algorithm/FloodFill.h"

namespace Marovane::Runtime {

class Item;
class Role;

struct RobotRangePriorityData {
    int priority = 0;
    std::shared_ptr<Role> other;
    int range = 0;
    std::shared_ptr<Item> weapon;
    bool needMove = false;
    std::optional<FloodFill::Node> targetNode;
};

}  // namespace Marovane::Runtime
