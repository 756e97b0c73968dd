#pragma once
// EM_Faction: factions, in turn order after 无 (5 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_FACTION_MEMBERS(X) \
    X(无, 0) X(玩家, 1) X(友方, 2) X(敌人, 3) X(中立, 4)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Faction, OSTREL_EM_FACTION_MEMBERS)
}  // namespace Marovane::Runtime
