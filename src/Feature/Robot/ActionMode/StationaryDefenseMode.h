#pragma once
// The hold mode: attacks only what the unit reaches without moving, and stays put otherwise.
#include <memory>
#include <optional>
#include <vector>

#include "Feature/Robot/RobotAction.h"
#include "Feature/Robot/RobotHelper.h"

namespace Marovane::Runtime {

class Item;
class Role;

class StationaryDefenseMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::固守; }
    engine::Task<void> RobotLogic() override;
    // The hold logic: attacks only what the unit reaches from its cell.
    engine::Task<void> StationaryDefense();
    std::shared_ptr<Role> SearchAttackTarget();
    std::shared_ptr<Item> GetBestWeaponByRange(const std::shared_ptr<Role>& other);

    std::shared_ptr<Item> myWeapon;
    std::vector<std::shared_ptr<Item>> weaponCache;
    std::vector<int> rolePriorityCache;
};

}  // namespace Marovane::Runtime
