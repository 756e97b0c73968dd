#pragma once
// The charge mode: attacks like the alert mode when something is in reach, else marches toward the nearest
// enemy it can find a path to.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"

namespace Marovane::Runtime {

class Item;
class Role;

class ChargeMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::冲锋; }
    engine::Task<void> RobotLogic() override;
    // Attacks what is in reach like the alert mode, else walks toward the nearest enemy.
    engine::Task<void> Charge();
    // The first enemy, nearest first, to which a path exists.
    engine::Task<std::shared_ptr<Role>> GetNearestEnemy();
    // The unit of the list nearest by tile distance, the first on ties.
    static std::shared_ptr<Role> GetNearestEnemy(const std::vector<std::shared_ptr<Role>>& others);
};

}  // namespace Marovane::Runtime
