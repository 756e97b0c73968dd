/*
 * Pairs the record, filled by FromJson, with the logic that carries it out; both answer the same
 * ActionType.
 */
#pragma once
// Starts the camera following a unit (by character, else soldier sign), or ends the follow.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_CameraLookAt : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::摄像机跟随指定角色;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    // False, the default, makes the action end a follow, and the two targets below are then
    // ignored.
    bool forceLookAt = false;
    EM_Role targetRole = EM_Role::无;
    // Read when targetRole is 无 or has no unit; empty means no sign is given.
    std::string targetSoldierSign;
};

class Logic_Action_CameraLookAt : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::摄像机跟随指定角色;
    }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
