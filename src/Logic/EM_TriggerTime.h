#pragma once
// EM_TriggerTime: the hook moments at which rule objects act, from the permanent aura of the attribute
// refresh to the end of a duel (30 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_TRIGGERTIME_MEMBERS(X)                                                                 \
    X(常驻光环, 0)                                                                                       \
    X(常驻增益, 1) X(经验值生成前, 2) X(经验值结算前, 3) X(回合开始动画播放完成时, 4)                    \
        X(回合开始动画播放完成后, 5) X(回合开始时, 6) X(回合结束时, 7) X(治疗开始时, 8) X(治疗结束时, 9) \
            X(觉醒开始时, 10) X(觉醒结束时, 11) X(决斗初始化前, 12) X(决斗初始化后, 13) X(决斗增益, 14)  \
                X(武器光环, 15) X(决斗光环, 16) X(决斗开始前, 17) X(战斗次数, 18) X(连续战斗次数前, 19)  \
                    X(连续战斗次数后, 20) X(攻击次数, 21) X(战斗序列排序, 22) X(战斗开始前, 23)          \
                        X(攻击开始前, 24) X(伤害生成前, 25) X(伤害结算前, 26) X(攻击结束前, 27)          \
                            X(战斗结束前, 28) X(决斗结束前, 29)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_TriggerTime, OSTREL_EM_TRIGGERTIME_MEMBERS)
// The bus names moments in its reports by their member names.
inline std::string ToString(EM_TriggerTime t) {
    return EnumName(t);
}
}  // namespace Marovane::Runtime
