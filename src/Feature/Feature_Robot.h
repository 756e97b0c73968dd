#pragma once
// The computer factions' turn driver: the registry of the seven action modes, the units of the
// faction whose turn it is in acting order with the position of the next one, and the unit whose
// logic runs now. The turn flow calls UpdateRobot once a frame while a faction's units are driven:
// one unit starts its mode's logic per call once the previous one is done, and after the last
// OnFactionTurnEnd is sent.
#include <memory>
#include <vector>

#include "Data/Enum/EM_RobotActionType.h"
#include "Feature/Feature_Base.h"
#include "Feature/Robot/RobotAction.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class Robot;

class Feature_Robot : public Feature_Base {
public:
    // Clears the registry and registers 无, 警戒, 冲锋, 先知, 补给, 行军, 固守 in this order.
    void OnAdd() override;

    // One object of the mode under its ActionType; a second mode of the same type is the
    // duplicate-key error.
    template <class T>
    void RegisterLogic() {
        auto mode = std::make_shared<T>();
        robotActions.Add(mode->ActionType(), mode);
    }
    // The registered mode of the type (the missing-key error when there is none).
    template <class T = RobotAction>
    T& Mode(EM_RobotActionType type) const {
        return dynamic_cast<T&>(*robotActions.At(type));
    }

    // Does nothing while a unit's logic runs. A unit that died, was deactivated or removed before
    // its slot came is skipped (its slot costs the call).
    void UpdateRobot();

    std::vector<std::shared_ptr<Robot>> robots;
    int robotIndex = 0;
    std::shared_ptr<Robot> currentRobot;
    bool isRunningAI = false;
    Ostrel::Utility::OrderedTable<EM_RobotActionType, std::shared_ptr<RobotAction>> robotActions;
};

}  // namespace Marovane::Runtime
