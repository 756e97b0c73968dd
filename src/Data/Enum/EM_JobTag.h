/*
 * Turns one list of job tags into an enum and its name table.
 */
#pragma once
// EM_JobTag: job tags (23 members).
#include "Data/Enum/EnumInfo.h"

// The values jump from 14 to 101 and from 104 to 805.
#define OSTREL_EM_JOBTAG_MEMBERS(X) \
    X(无, 0) X(游侠, 1) X(剑士, 2) X(盗贼, 3) X(战士, 4) X(海贼, 5) X(重装甲, 6) X(骑士, 7) X(天马, 8) X(射手, 9) \
    X(魔法师, 10) X(僧侣, 11) X(法皇, 12) X(轻装甲, 13) X(魔法, 14) X(高物防, 101) X(高魔抗, 102) X(高力量, 103) \
    X(高敏捷, 104) X(低敏捷, 805) X(低力量, 806) X(低魔抗, 807) X(低物防, 808)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_JobTag, OSTREL_EM_JOBTAG_MEMBERS)
}  // namespace Marovane::Runtime
