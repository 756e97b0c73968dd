#pragma once
// The combat healer: heals only a reachable ally below half HP, with the supply mode's healing; otherwise it
// runs its secondary mode.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"

namespace Marovane::Runtime {

class Item;
class Role;

class CombatHealMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::先知; }
    engine::Task<void> RobotLogic() override;
};

}  // namespace Marovane::Runtime
