#pragma once
// Arms an event of the level again (count back to 0) or disarms it (count up to its maximum); a dormant
// event's maximum is raised to 1 first.
#include <memory>
#include <string>
#include <vector>

#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_LevelEvent : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::修改关卡事件; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    int eventID = 0;
    bool isEnable = false;
    bool isDisable = false;
};

class Logic_Action_LevelEvent : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::修改关卡事件; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    std::shared_ptr<SO_Action_LevelEvent> eventData;

private:
    void EnableEvent();
    void DisableEvent();
};

}  // namespace Marovane::Runtime::GameEvent
