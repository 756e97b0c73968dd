#pragma once
// Moves the camera to a unit (by character, else soldier sign) or to a cell; completes when it is there.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_CameraMove : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::摄像机聚焦指定位置;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    EM_Role targetRole = EM_Role::无;
    std::string targetSoldierSign;
    Vector2Int targetPosition;
};

class Logic_Action_CameraMove : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override {
        return EM_GameEvent_ActionType::摄像机聚焦指定位置;
    }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
