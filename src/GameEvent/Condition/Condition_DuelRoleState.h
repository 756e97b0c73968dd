#pragma once
// Holds when the duellists include a character, a faction and a soldier sign, either side meeting each test.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Condition.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Condition_DuelRoleState : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::DuelRoleState;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    EM_Role roleID = EM_Role::无;
    EM_Faction faction = EM_Faction::无;
    std::string soldierSign;
};

class Logic_Condition_DuelRoleState : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::DuelRoleState;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;

    std::shared_ptr<SO_Condition_DuelRoleState> data;
};

}  // namespace Marovane::Runtime::GameEvent
