#pragma once
// The secondary mode of a healer: a heal mode there would run itself without end and counts as 无.
#include "Feature/Robot/ActionMode/Common.h"

namespace Marovane::Runtime::RobotModes {

inline EM_RobotActionType SecondaryOf(const Robot& unit) {
    const EM_RobotActionType sub = unit.SubRobotActionType;
    return sub == EM_RobotActionType::先知 || sub == EM_RobotActionType::补给 ? EM_RobotActionType::无 : sub;
}

}  // namespace Marovane::Runtime::RobotModes
