#pragma once
// EM_Bonus: status-effect kinds; the awakened kind is the normal one + 500 (21 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_BONUS_MEMBERS(X) \
    X(无, 0) X(眩晕, 1) X(连续加成, 2) X(愤怒, 3) X(圣洁庇护, 4) X(诅咒, 5) X(统帅, 6) X(贯通, 7) X(幻影追击, 8) X(圣者之风, 9) \
    X(眩晕_觉醒, 501) X(连续加成_觉醒, 502) X(愤怒_觉醒, 503) X(圣洁庇护_觉醒, 504) X(诅咒_觉醒, 505) X(统帅_觉醒, 506) \
    X(贯通_觉醒, 507) X(幻影追击_觉醒, 508) X(圣者之风_觉醒, 509) X(坚固, 1001) X(屏障, 1002)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Bonus, OSTREL_EM_BONUS_MEMBERS)
}  // namespace Marovane::Runtime
