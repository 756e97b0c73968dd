#pragma once
// EM_ItemType: item kinds' kinds (13 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_ITEMTYPE_MEMBERS(X) \
    X(无, 0) X(剑, 1) X(枪, 2) X(斧, 3) X(弓, 4) X(魔法书, 5) X(治疗法杖, 6) X(药剂, 7) X(种子, 8) X(转职纹章, 9) \
    X(记忆之书, 10) X(技能书, 11) X(经验宝石, 12)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_ItemType, OSTREL_EM_ITEMTYPE_MEMBERS)
}  // namespace Marovane::Runtime
