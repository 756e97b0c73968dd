/*
 * Turns one list of level-event conditions into an enum and its name table.
 */
#pragma once
// EM_GameEvent_ConditionType: what a level-event condition tests (8 members).
#include "Data/Enum/EnumInfo.h"

// These names are in English, so EnumParse finds "CustomTurn" only in exactly this spelling and
// case.
#define OSTREL_EM_GAMEEVENT_CONDITIONTYPE_MEMBERS(X)                                      \
    X(CustomTurn, 0)                                                                      \
    X(CustomPosition, 1) X(CustomRoleState, 2) X(CustomRoleAtDuel, 3) X(RoleLessCount, 4) \
        X(DeadRoleState, 5) X(LevelEventState, 6) X(DuelRoleState, 7)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_GameEvent_ConditionType, OSTREL_EM_GAMEEVENT_CONDITIONTYPE_MEMBERS)
}  // namespace Marovane::Runtime
