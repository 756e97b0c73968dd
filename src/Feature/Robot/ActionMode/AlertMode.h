#pragma once
// The alert mode: attacks the best target it can reach this turn (target, distance, cell and weapon chosen
// together), else waits where it stands.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"
#include "Feature/Robot/RobotRangePriorityData.h"

namespace Marovane::Runtime {

class Item;
class Role;

class AlertMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::警戒; }
    engine::Task<void> RobotLogic() override;
    // The best attack among the first targetCount units of CanAttackRoles; actionType names the mode
    // in the log lines.
    engine::Task<void> AttackRoleInRange(FloodFill::Result* moveRange, EM_RobotActionType actionType,
                                         int targetCount);
    void UpdateRangePriority(const FloodFill::Result& moveRange, int otherIndex);
    void UpdateBestWeaponPerRange();
    static bool IsLarger(const RobotRangePriorityData& priority, const RobotRangePriorityData& max) {
        return priority.priority > max.priority;
    }

    std::vector<std::shared_ptr<Item>> weaponCache;
    std::vector<RobotRangePriorityData> rangePriorityList;
};

}  // namespace Marovane::Runtime
