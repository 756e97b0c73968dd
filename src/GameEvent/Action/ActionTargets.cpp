/*
 * Turns the selectors of an action record into one unit through the lookups of Global::ROLE, and
 * formats cells for messages.
 */
#include "GameEvent/Action/ActionTargets.h"

#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::GameEvent::ActionTargets {

std::shared_ptr<Role> Find(bool current, EM_Role id, const std::string& sign) {
    const Feature_Role* roles = Global::ROLE;
    if (!roles) return nullptr;
    if (current) return roles->GetByID(roles->CurrentRoleID);
    // A set character decides alone: when its lookup finds nothing, the sign is not tried.
    if (id != EM_Role::无) return roles->GetByEnumID(id);
    if (!sign.empty()) return roles->GetSoldierBySign(sign);
    return nullptr;
}

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace Marovane::Runtime::GameEvent::ActionTargets
