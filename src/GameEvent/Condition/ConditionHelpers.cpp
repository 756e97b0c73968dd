/*
 * Supplies the character that condition handlers compare with an authored role; a unit without a
 * record can match only 无.
 */
#include "GameEvent/Condition/ConditionHelpers.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Role.h"

namespace Marovane::Runtime::GameEvent {

EM_Role RoleCharacter(const Role& unit) {
    return unit.Database ? unit.Database->id : EM_Role::无;
}

}  // namespace Marovane::Runtime::GameEvent
