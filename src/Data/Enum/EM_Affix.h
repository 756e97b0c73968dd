/*
 * Turns one list of weapon affixes, numbered 0 to 12 without gaps, into an enum and its name
 * table.
 */
#pragma once
// EM_Affix: weapon affixes (13 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_AFFIX_MEMBERS(X) \
    X(无, 0) X(追击, 1) X(极速, 2) X(瞬斩, 3) X(爆发, 4) X(坚固, 5) X(屏障, 6) X(力量压制, 7) X(装甲克制, 8) X(天马克制, 9) \
    X(骑士克制, 10) X(魔法克制, 11) X(觉醒, 12)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Affix, OSTREL_EM_AFFIX_MEMBERS)
}  // namespace Marovane::Runtime
