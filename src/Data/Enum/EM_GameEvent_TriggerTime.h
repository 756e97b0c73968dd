#pragma once
// EM_GameEvent_TriggerTime: the five points at which level events run (5 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_GAMEEVENT_TRIGGERTIME_MEMBERS(X) \
    X(回合开始时, 0) X(角色行动结束时, 1) X(决斗开始时, 2) X(角色死亡时, 3) X(关卡标题动画结束时, 4)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_GameEvent_TriggerTime, OSTREL_EM_GAMEEVENT_TRIGGERTIME_MEMBERS)
}  // namespace Marovane::Runtime
