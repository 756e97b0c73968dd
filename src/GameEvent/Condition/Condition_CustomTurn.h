#pragma once
// Holds in the turn of a faction (无 for any) and of a turn number (negative for any).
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

class SO_Condition_CustomTurn : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomTurn;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    EM_Faction faction = EM_Faction::无;
    int turnNumber = -1;
};

class Logic_Condition_CustomTurn : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomTurn;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;
};

}  // namespace Marovane::Runtime::GameEvent
