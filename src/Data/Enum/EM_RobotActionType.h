#pragma once
// EM_RobotActionType: computer action modes (7 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_ROBOTACTIONTYPE_MEMBERS(X) \
    X(无, 0) X(先知, 1) X(行军, 2) X(固守, 3) X(警戒, 4) X(冲锋, 5) X(补给, 6)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_RobotActionType, OSTREL_EM_ROBOTACTIONTYPE_MEMBERS)
}  // namespace Marovane::Runtime
