#pragma once
// What the condition handlers share: the character of a unit and the sign test.
#include <string>

#include "Data/Enum/EM_Role.h"

namespace Marovane::Runtime {
class Role;
}

namespace Marovane::Runtime::GameEvent {

// The character of a unit (无 for a unit without a record).
EM_Role RoleCharacter(const Role& unit);
// Ordinal, case-sensitive substring test; an empty text is contained in every sign.
inline bool SignContains(const std::string& sign, const std::string& text) {
    return sign.find(text) != std::string::npos;
}

}  // namespace Marovane::Runtime::GameEvent
