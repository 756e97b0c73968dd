#include "Feature/Feature_Robot.h"

#include "Data/Role/Robot.h"
#include "Feature/EM_MessageID.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

void Feature_Robot::UpdateRobot() {
    if (isRunningAI) return;
    if (robotIndex >= static_cast<int>(robots.size())) {
        robotIndex = 0;
        if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnFactionTurnEnd);
        return;
    }
    std::shared_ptr<Robot> robot = robots[robotIndex];
    if (robot && !robot->IsDead && robot->IsActive && Global::ROLE && Global::ROLE->GetByID(robot->ID)) {
        Global::ROLE->CurrentRoleID = robot->ID;
        isRunningAI = true;
        Action(robot).Forget();
    }
    robotIndex += 1;
}

// Stands in for the unit's action mode: the unit ends its action where it stands.
engine::Task<void> Feature_Robot::Action(std::shared_ptr<Robot> robot) {
    co_await Global::ROLE->SetRoleEnd(robot->ID);
    isRunningAI = false;
}

}  // namespace Marovane::Runtime
