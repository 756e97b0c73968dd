#pragma once
// The registry of the game's units as far as the unit record reads it: the player units and the
// computer units, each table in its own order, one run-time ID space for both.
#include <memory>

#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class Feature_Role : public Feature_Base {
public:
    using PlayerTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Player>>;
    using RobotTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Robot>>;

    const PlayerTable& Players() const { return players; }
    const RobotTable& Robots() const { return robots; }

    PlayerTable players;
    RobotTable robots;
};

}  // namespace Marovane::Runtime
