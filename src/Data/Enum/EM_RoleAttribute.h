#pragma once
// EM_RoleAttribute: the nine unit attributes (Role::EM_RoleAttribute), in RoleAttribute order (9 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_ROLEATTRIBUTE_MEMBERS(X) \
    X(生命值上限, 0) X(行动点, 1) X(力量, 2) X(魔力, 3) X(技巧, 4) X(敏捷, 5) X(物理抗性, 6) X(魔法抗性, 7) X(幸运, 8)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_RoleAttribute, OSTREL_EM_ROLEATTRIBUTE_MEMBERS)
}  // namespace Marovane::Runtime
