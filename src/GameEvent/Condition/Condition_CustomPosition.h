#pragma once
// Holds when a unit (the current one, by character, else by soldier sign) is of a faction and character and
// stands on one of some cells or within column and row bounds.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "GameEvent/Logic_Condition.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Condition_CustomPosition : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomPosition;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    bool isCurrentRole = false;
    EM_Role customRole = EM_Role::无;
    std::string customSoldier;
    EM_Faction faction = EM_Faction::无;
    EM_Role targetRole = EM_Role::无;
    EM_Role notTargetRole = EM_Role::无;
    std::vector<Vector2Int> targetPosition;
    bool 上下分割 = false;
    bool 左右分割 = false;
    Vector2Int xRange;  // (lowest, highest) column
    Vector2Int yRange;  // (lowest, highest) row
};

class Logic_Condition_CustomPosition : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomPosition;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;

private:
    std::shared_ptr<Role> GetTargetRole(const SO_Condition_CustomPosition& data) const;
    static bool RangeFlag(const SO_Condition_CustomPosition& data, Vector2Int cell);
};

}  // namespace Marovane::Runtime::GameEvent
