#pragma once
// The AI change (变换逻辑类型): computer units of a character, or computer soldiers of a sign, take a
// new main and sub mode, lock target and the one setting their new main mode reads. The driver
// uses them the next time it runs the unit.
#include <memory>
#include <string>

#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Robot;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_ChangeAI : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::变换逻辑类型; }

    EM_Role robotID = EM_Role::无;
    std::string soldierSign;
    EM_RobotActionType mainActionType = EM_RobotActionType::无;
    EM_RobotActionType subActionType = EM_RobotActionType::无;
    EM_Role lockTarget = EM_Role::无;
    int healerDistance = 0;
    Vector2Int targetPosition;
    bool onlyMoveAutoDuel = false;
    bool autoChangeMode = false;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_ChangeAI : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::变换逻辑类型; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    static void ChangeRobot(const SO_Action_ChangeAI& data);
    static void ChangeSoldier(const SO_Action_ChangeAI& data);
    // A main mode outside 1 to 6 is std::out_of_range, after the modes and lock target are set.
    static void ChangeAI(const SO_Action_ChangeAI& data, Robot& robot);
};

}  // namespace Marovane::Runtime::GameEvent
