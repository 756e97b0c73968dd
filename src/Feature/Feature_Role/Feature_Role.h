#pragma once
// The registry of the game's units: the player units and the computer units, each table in its own
// order (insertion order, a new entry taking the slot of the last one removed), one run-time ID space
// for both, and the unit being operated. This holds what the map's searches and the unit record read;
// creating, moving and removing units joins it with the level flow.
#include <memory>

#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "Feature/Feature_Base.h"
#include "Feature/Global.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class Feature_Role : public Feature_Base {
public:
    using PlayerTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Player>>;
    using RobotTable = Ostrel::Utility::OrderedTable<int, std::shared_ptr<Robot>>;

    const PlayerTable& Players() const { return players; }
    const RobotTable& Robots() const { return robots; }

    int CurrentRoleID = Global::MIN;
    int ClickRoleID = Global::MIN;
    void SetCurrentRoleID(int id) { CurrentRoleID = id; }
    void SetClickRoleID(int id) { ClickRoleID = id; }

    // The unit of a run-time ID, computer units first; Global::MIN gives null without a word, an
    // unknown ID logs a warning and gives null.
    std::shared_ptr<Role> GetByID(int id) const;

    PlayerTable players;
    RobotTable robots;
};

}  // namespace Marovane::Runtime
