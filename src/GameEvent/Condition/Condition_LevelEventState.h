#pragma once
// Holds when another event of the level has fired exactly, fewer than, or more than so many times.
#include <memory>
#include <string>
#include <vector>

#include "GameEvent/Logic_Condition.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Condition_LevelEventState : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::LevelEventState;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    int eventID = 0;
    int handlerCount = -1;
    int maxHandlerCount = -1;
    int minHandlerCount = -1;
};

class Logic_Condition_LevelEventState : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::LevelEventState;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;
};

}  // namespace Marovane::Runtime::GameEvent
