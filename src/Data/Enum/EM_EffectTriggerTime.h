#pragma once
// EM_EffectTriggerTime: when a skill's text shows in a duel (SO_Skill::EM_EffectTriggerTime) (4 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_EFFECTTRIGGERTIME_MEMBERS(X) \
    X(实时, 0) X(决斗前_跟随文本, 1) X(决斗前_持续生效, 2) X(决斗前_条件生效, 3)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_EffectTriggerTime, OSTREL_EM_EFFECTTRIGGERTIME_MEMBERS)
}  // namespace Marovane::Runtime
