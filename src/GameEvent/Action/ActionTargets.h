#pragma once
// How the unit-moving and unit-state actions name the unit they act on, tried in this order: the
// current unit (when the record offers the flag and sets it), a character, a soldier sign.
#include <memory>
#include <string>

#include "Data/Enum/EM_Role.h"

namespace Marovane::Runtime {
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

namespace ActionTargets {

// The current unit with `current`, else the unit of the character unless 无, else the first soldier
// whose sign contains the text unless it is empty; null when none applies or the lookup finds none.
std::shared_ptr<Role> Find(bool current, EM_Role id, const std::string& sign);
// The cell as the notices write it: "(x, y)".
std::string Cell(int x, int y);

}  // namespace ActionTargets

}  // namespace Marovane::Runtime::GameEvent
