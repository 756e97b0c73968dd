/*
 * Runs a mode's logic for the driver and turns an exception from it into a log line and an ended
 * action. The running flag is cleared after success and after a caught failure alike.
 */
#include "Feature/Robot/RobotAction.h"

#include <exception>
#include <string>

#include "Data/Role/Robot.h"
#include "Feature/EM_MessageID.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

engine::Task<void> RobotAction::Action() {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, false, false);
    // The failure is carried out of the handlers as text because C++ forbids co_await inside a
    // catch block.
    std::string failure;
    try {
        co_await RobotLogic();
    } catch (const std::exception& e) {
        failure = e.what();
        // An exception with an empty message must still count as a failure below.
        if (failure.empty()) failure = "?";
    } catch (...) {
        failure = "?";
    }
    if (!failure.empty()) {
        std::shared_ptr<Robot> unit = Global::ROBOT ? Global::ROBOT->currentRobot : nullptr;
        DebugUtil::LogError(ToString(ActionType()) + " " + (unit ? unit->Name : std::string()) +
                                ": 行动逻辑出错, 结束行动: " + failure,
                            DebugUtil::红);
        // A unit that died or became inactive before the failure is not ended again.
        if (unit && Global::ROLE && unit->IsActive && !unit->IsDead)
            co_await Global::ROLE->SetRoleEnd(unit->ID);
    }
    if (Global::ROBOT) Global::ROBOT->isRunningAI = false;
}

}  // namespace Marovane::Runtime
