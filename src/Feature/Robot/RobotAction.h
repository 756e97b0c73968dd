#pragma once
// The base of an action mode of the computer: its mode value (its key in the driver's registry and
// the first word of its log lines) and its logic for the acting unit, Feature_Robot::currentRobot.
// Modes reach each other only through the registry.
#include "Data/Enum/EM_RobotActionType.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class RobotAction {
public:
    virtual ~RobotAction() = default;
    virtual EM_RobotActionType ActionType() const = 0;
    // Decides and carries out the acting unit's whole action.
    virtual engine::Task<void> RobotLogic() = 0;

    // Starts the acting unit's logic and clears the driver's running flag when it is done. A logic
    // that fails is logged and the unit's action ended, so that the faction's turn goes on.
    engine::Task<void> Action();
};

}  // namespace Marovane::Runtime
