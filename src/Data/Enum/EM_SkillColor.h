#pragma once
// EM_SkillColor: skill rank colours (4 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_SKILLCOLOR_MEMBERS(X) \
    X(灰色, 0) X(蓝色, 1) X(紫色, 2) X(金色, 3)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_SkillColor, OSTREL_EM_SKILLCOLOR_MEMBERS)
}  // namespace Marovane::Runtime
