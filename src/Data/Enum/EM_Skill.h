/*
 * Turns one list of skills into an enum and its name table.
 */
#pragma once
// EM_Skill: skills (28 members).
#include "Data/Enum/EnumInfo.h"

// The values are contiguous from 0 to 27, so EnumName prints 28 as a plain number.
#define OSTREL_EM_SKILL_MEMBERS(X) \
    X(无, 0) X(二连击, 1) X(连舞, 2) X(行云流水, 3) X(破甲, 4) X(铁壁, 5) X(格挡, 6) X(眩晕攻击, 7) X(必杀, 8) X(亢奋, 9) \
    X(一击脱离, 10) X(圣者之风, 11) X(统帅, 12) X(先制攻击, 13) X(暴走, 14) X(韧性, 15) X(夹击, 16) X(加倍奉还, 17) \
    X(贯通, 18) X(集中攻击, 19) X(连续加成, 20) X(女士杀手, 21) X(黑寡妇, 22) X(造化弄人, 23) X(圣洁庇护, 24) X(幻影追击, 25) \
    X(连击封印, 26) X(财宝猎手, 27)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Skill, OSTREL_EM_SKILL_MEMBERS)
}  // namespace Marovane::Runtime
