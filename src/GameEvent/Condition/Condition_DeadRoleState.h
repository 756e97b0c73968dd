#pragma once
// Holds when the last unit that died (or its killer) was a player unit, a soldier, of a character, of a
// faction, of a sign, as asked.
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

class SO_Condition_DeadRoleState : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::DeadRoleState;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    bool checkKiller = false;
    bool isPlayer = false;
    bool isSoldier = false;
    EM_Role roleID = EM_Role::无;
    EM_Faction faction = EM_Faction::无;
    std::string soldierSign;
};

class Logic_Condition_DeadRoleState : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::DeadRoleState;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;

    std::shared_ptr<SO_Condition_DeadRoleState> data;
};

}  // namespace Marovane::Runtime::GameEvent
