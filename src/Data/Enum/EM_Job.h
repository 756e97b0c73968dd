/*
 * Turns one list of jobs into an enum and its name table.
 */
#pragma once
// EM_Job: jobs (30 members).
#include "Data/Enum/EnumInfo.h"

// Values 1 to 27 recur as the last two digits of the Elite_ and Soldier_ members of EM_Role.
#define OSTREL_EM_JOB_MEMBERS(X) \
    X(无, 0) X(游侠, 1) X(英雄, 2) X(剑士, 3) X(剑圣, 4) X(勇者, 5) X(战士, 6) X(战将, 7) X(盗贼, 8) X(刺客, 9) \
    X(海贼, 10) X(狂战士, 11) X(重装战士, 12) X(皇家守卫, 13) X(骑士, 14) X(圣骑士, 15) X(重装骑士, 16) X(天马, 17) \
    X(龙骑士, 18) X(天空骑士, 19) X(射手, 20) X(狙击手, 21) X(魔法师, 22) X(魔导师, 23) X(僧侣, 24) X(圣者, 25) X(先知, 26) \
    X(法皇, 27) X(邪神, 28) X(圣女, 29)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Job, OSTREL_EM_JOB_MEMBERS)
}  // namespace Marovane::Runtime
