#pragma once
// Holds from a turn number on while a faction has at most so many living units on the map.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Faction.h"
#include "GameEvent/Logic_Condition.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Condition_RoleLessCount : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::RoleLessCount;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    int turnNumber = 0;
    EM_Faction faction = EM_Faction::无;
    int roleCount = 0;
};

class Logic_Condition_RoleLessCount : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::RoleLessCount;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;
};

}  // namespace Marovane::Runtime::GameEvent
