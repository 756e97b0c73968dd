#pragma once
// EM_MoveType: move types, the columns of the terrain step costs (8 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_MOVETYPE_MEMBERS(X) \
    X(无, 0) X(轻装甲, 1) X(重装甲, 2) X(魔法师, 3) X(游侠, 4) X(骑士, 5) X(海贼, 6) X(天马, 7)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_MoveType, OSTREL_EM_MOVETYPE_MEMBERS)
}  // namespace Marovane::Runtime
