/*
 * Collects the units an aura skill acts on into one static list. The skill's properties act as
 * filters that a unit must all pass, and the caller reads the list before another aura skill
 * refills it.
 */
#include "Logic/AuraSkill.h"

#include <algorithm>

#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace Logic {

using namespace Marovane::Runtime;

std::vector<std::shared_ptr<Role>> AuraSkill::rolesInRange = [] {
    std::vector<std::shared_ptr<Role>> v;
    v.reserve(4);
    return v;
}();

void AuraSkill::GetRolesInRange(const std::shared_ptr<Role>& holder) {
    // Refreshed first, because the filters below read the holder's faction lists.
    holder->UpdateFriendFactions();
    // Emptied before the ROLE check, so without ROLE the caller finds an empty list rather than
    // the last skill's units.
    rolesInRange.clear();
    if (!Global::ROLE) return;
    auto among = [](const std::vector<EM_Faction>& list, EM_Faction f) {
        return std::find(list.begin(), list.end(), f) != list.end();
    };
    auto consider = [&](const std::shared_ptr<Role>& unit) {
        if (unit->IsDead) return;
        if (IgnoreSelf() && unit == holder) return;
        if (OnlyFriend() && !among(holder->FriendFactions, unit->Faction)) return;
        if (OnlyEnemy() && !among(holder->EnemyFactions, unit->Faction)) return;
        // The limit is inclusive: at ActiveDistance 2 a unit two away is kept.
        if (Ostrel::Utility::RunTimeUtil::DistanceTo(unit->CellPosCurrent, holder->CellPosCurrent) >
            ActiveDistance())
            return;
        rolesInRange.push_back(unit);
    };
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap) consider(p);
    for (const auto& [id, r] : Global::ROLE->Robots()) consider(r);
}

}  // namespace Logic
