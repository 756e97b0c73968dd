#pragma once
// EM_Gender: genders (3 members).
#include "Data/Enum/EnumInfo.h"

#define OSTREL_EM_GENDER_MEMBERS(X) \
    X(无, 0) X(男性, 1) X(女性, 2)

namespace Marovane::Runtime {
OSTREL_DEFINE_ENUM(EM_Gender, OSTREL_EM_GENDER_MEMBERS)
}  // namespace Marovane::Runtime
