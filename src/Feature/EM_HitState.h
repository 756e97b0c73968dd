#pragma once
// EM_HitState: the result of one attack of a duel.
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_HITSTATE_MEMBERS(X) X(Critical, 0) X(Hit, 1) X(Miss, 2)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_HitState, OSTREL_EM_HITSTATE_MEMBERS)
}  // namespace Marovane::Runtime
