#include "Feature/Feature_Robot.h"

#include "Data/Role/Robot.h"
#include "Feature/EM_MessageID.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Robot/ActionMode/AlertMode.h"
#include "Feature/Robot/ActionMode/ChargeMode.h"
#include "Feature/Robot/ActionMode/CombatHealMode.h"
#include "Feature/Robot/ActionMode/HealingSupportMode.h"
#include "Feature/Robot/ActionMode/NoneMode.h"
#include "Feature/Robot/ActionMode/OnlyMoveMode.h"
#include "Feature/Robot/ActionMode/StationaryDefenseMode.h"

namespace Marovane::Runtime {

void Feature_Robot::OnAdd() {
    robotActions.Clear();
    robotIndex = 0;
    RegisterLogic<NoneMode>();
    RegisterLogic<AlertMode>();
    RegisterLogic<ChargeMode>();
    RegisterLogic<CombatHealMode>();
    RegisterLogic<HealingSupportMode>();
    RegisterLogic<OnlyMoveMode>();
    RegisterLogic<StationaryDefenseMode>();
}

void Feature_Robot::UpdateRobot() {
    if (isRunningAI) return;
    if (robotIndex >= static_cast<int>(robots.size())) {
        robotIndex = 0;
        if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnFactionTurnEnd);
        return;
    }
    currentRobot = robots[robotIndex];
    const auto& robot = currentRobot;
    // A unit of the turn's list may have left the registry since the turn began (a faction change
    // remakes it under a new ID, and a new unit may take the freed one): it is skipped.
    if (robot && !robot->IsDead && robot->IsActive && Global::ROLE && Global::ROLE->IsRegistered(robot)) {
        Global::ROLE->CurrentRoleID = robot->ID;
        isRunningAI = true;
        robotActions.At(robot->MainRobotActionType)->Action().Forget();
    }
    robotIndex += 1;
}

}  // namespace Marovane::Runtime
