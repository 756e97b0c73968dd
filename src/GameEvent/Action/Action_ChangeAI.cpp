/*
 * Rewrites the mode settings of the computer units held by Global::ROLE. Handler picks the units,
 * by character when robotID is set and otherwise by soldier sign, and each match goes to ChangeAI,
 * which writes the fields. No unit is moved or run here; only the stored settings change.
 */
#include "GameEvent/Action/Action_ChangeAI.h"

#include <stdexcept>

#include "Data/Role/Robot.h"
#include "DataBase/AssetReader.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_ChangeAI::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_ChangeAI>();
    a->robotID = r.Enum<EM_Role>("robotID");
    a->soldierSign = r.Text("soldierSign");
    a->mainActionType = r.Enum<EM_RobotActionType>("mainActionType");
    a->subActionType = r.Enum<EM_RobotActionType>("subActionType");
    a->lockTarget = r.Enum<EM_Role>("lockTarget");
    a->healerDistance = r.Int("healerDistance");
    if (r.Has("targetPosition")) a->targetPosition = r.Cell("targetPosition");
    a->onlyMoveAutoDuel = r.Flag("onlyMoveAutoDuel");
    a->autoChangeMode = r.Flag("autoChangeMode");
    return a;
}

void SO_Action_ChangeAI::Check(GameEventCheck& check) const {
    check.Role(robotID, "robotID");
    check.Role(lockTarget, "lockTarget");
    check.SecondaryMode(subActionType, "subActionType");
}

engine::Task<void> Logic_Action_ChangeAI::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_ChangeAI>(soAction);
    if (!data || !Global::ROLE) co_return;
    // The two ways exclude each other: with a character set the sign is not read, even if no unit
    // matches.
    if (data->robotID != EM_Role::无)
        ChangeRobot(*data);
    else
        ChangeSoldier(*data);
}

void Logic_Action_ChangeAI::ChangeRobot(const SO_Action_ChangeAI& data) {
    // There is no stop at the first match: every computer unit of the character is changed.
    for (const auto& robot : Global::ROLE->Robots().Values())
        if (robot->Database && robot->Database->id == data.robotID) ChangeAI(data, *robot);
}

void Logic_Action_ChangeAI::ChangeSoldier(const SO_Action_ChangeAI& data) {
    // The sign is matched as a substring, so "guard" also takes "guard_2", and an empty sign takes
    // every computer soldier.
    for (const auto& robot : Global::ROLE->Robots().Values())
        if (robot->IsSoldier && robot->SoldierSign.find(data.soldierSign) != std::string::npos)
            ChangeAI(data, *robot);
}

void Logic_Action_ChangeAI::ChangeAI(const SO_Action_ChangeAI& data, Robot& robot) {
    using M = EM_RobotActionType;
    // 无 leaves the unit wholly as it was, sub mode and lock target included.
    if (data.mainActionType == M::无) return;
    robot.MainRobotActionType = data.mainActionType;
    robot.SubRobotActionType = data.subActionType;
    robot.LockTarget = data.lockTarget;
    // Only the setting of the new main mode is written; the others keep their earlier values. A
    // change to 行军 with healerDistance 3 leaves HealerDistance alone.
    switch (data.mainActionType) {
        case M::先知:
        case M::补给:
            robot.HealerDistance = data.healerDistance;
            return;
        case M::行军:
            robot.OnlyMoveTarget = data.targetPosition;
            robot.OnlyMoveAutoDuel = data.onlyMoveAutoDuel;
            return;
        case M::固守:
            robot.AutoChangeMode = data.autoChangeMode;
            return;
        case M::警戒:
        case M::冲锋:
            return;
        default:
            throw std::out_of_range("mainActionType " +
                                    std::to_string(static_cast<int>(data.mainActionType)));
    }
}

}  // namespace Marovane::Runtime::GameEvent
