#pragma once
// The supply healer: heals the most hurt ally within its healer distance (moving next to it first when
// needed) and walks toward it when out of reach; without patients it runs its secondary mode.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"

namespace Marovane::Runtime {

class Item;
class Role;

class HealingSupportMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::补给; }
    engine::Task<void> RobotLogic() override;
    // The patient of lowest HP percentage among CanHealRoles (hasTarget), else among NeedHealRoles.
    std::shared_ptr<Role> GetHealTarget(bool& hasTarget, int& minPercent) const;
    static std::shared_ptr<Role> GetMinPercentRole(const std::vector<std::shared_ptr<Role>>& roles,
                                                   int& minPercent);
    static int GetHpPercent(const Role& role);
    engine::Task<void> Healing(FloodFill::Result* moveRange, std::shared_ptr<Role> healTargetRole);
    bool GetHealPosition(const FloodFill::Result& moveRange, const std::shared_ptr<Role>& other,
                         int& customHealRange, std::optional<FloodFill::Node>& targetNode) const;
    engine::Task<void> HealSelf(std::shared_ptr<Role> other);
    engine::Task<void> NotCanHeal(FloodFill::Result* moveRange, std::shared_ptr<Role> friendRole);
    engine::Task<void> RobotActionHeal(int customHealRange, std::shared_ptr<Role> healTargetRole);
    // The weakest weapon reaching the distance that restores all the missing HP, else the strongest.
    static std::shared_ptr<Item> GetHealWeapon(const Role& healer, int customRange, int needHealPoint,
                                               const std::vector<std::shared_ptr<Item>>& weapons);
};

}  // namespace Marovane::Runtime
