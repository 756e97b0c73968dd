/*
 * Decides whether units are dead or alive as a record asks, with IsTrigger and CheckAll choosing
 * one of four tests. The two tests over all units hold unless some unit is in the wrong state,
 * whereas the tests of one soldier or of listed characters need a unit that is in the right one.
 * The faction and character tests walk both Players and Robots of Global::ROLE, and count a player
 * only while its IsGoMap is set.
 */
#include "GameEvent/Condition/Condition_CustomRoleState.h"

#include <algorithm>

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "GameEvent/Condition/ConditionHelpers.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_CustomRoleState::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_CustomRoleState>();
    c->isDead = r.Flag("isDead");
    c->isAll = r.Flag("isAll");
    c->allFaction = r.Enum<EM_Faction>("allFaction");
    c->allSoldierSign = r.Text("allSoldierSign");
    c->soldierSign = r.Text("soldierSign");
    c->role = r.EnumList<EM_Role>("role");
    return c;
}
void SO_Condition_CustomRoleState::Check(GameEventCheck& check) const {
    for (size_t i = 0; i < role.size(); ++i) check.Role(role[i], "role[" + std::to_string(i) + "]");
    // A single test by character with no character reads an entry that is not there.
    if (!isAll && soldierSign.empty() && role.empty()) check.Problem("role", "names no unit to test");
}

bool Logic_Condition_CustomRoleState::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    auto data = As<SO_Condition_CustomRoleState>(soCondition);
    if (!data || !Global::ROLE) return false;
    // The order is a ranking: isAll shuts out soldierSign and role, and a non-empty soldierSign
    // shuts out role.
    if (data->isAll) return CheckAll(*data);
    if (!data->soldierSign.empty()) return CheckSoldier(*data);
    return CheckRole(*data);
}

bool Logic_Condition_CustomRoleState::CheckAll(const SO_Condition_CustomRoleState& data) {
    if (data.allFaction != EM_Faction::无) return CheckAllFaction(data);
    // An empty sign is contained in every sign, so it is refused here and not taken as a request
    // for all soldiers.
    if (data.allSoldierSign.empty()) return false;
    return CheckAllSoldier(data);
}

bool Logic_Condition_CustomRoleState::CheckAllFaction(const SO_Condition_CustomRoleState& data) const {
    // One unit in the wrong state settles it: with isDead true, a single living unit of the
    // faction gives false. A faction with no unit to count gives true.
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && p->Faction == data.allFaction && p->IsDead != data.isDead) return false;
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (r->Faction == data.allFaction && r->IsDead != data.isDead) return false;
    return true;
}

bool Logic_Condition_CustomRoleState::CheckAllSoldier(const SO_Condition_CustomRoleState& data) {
    // The list is a member that outlives the call, so it is emptied first to keep units of an
    // earlier call out. If no soldier is found, all_of over the empty list gives true.
    targetRoles.clear();
    Global::ROLE->GetSoldierListBySign(data.allSoldierSign, targetRoles);
    return std::all_of(targetRoles.begin(), targetRoles.end(),
                       [&](const std::shared_ptr<Role>& r) { return r->IsDead == data.isDead; });
}

bool Logic_Condition_CustomRoleState::CheckSoldier(const SO_Condition_CustomRoleState& data) const {
    // Unlike the test over all soldiers, a sign that finds nobody gives false whether isDead is
    // true or false.
    auto unit = Global::ROLE->GetSoldierBySign(data.soldierSign);
    return unit && unit->IsDead == data.isDead;
}

bool Logic_Condition_CustomRoleState::CheckRoleSingle(const SO_Condition_CustomRoleState& data,
                                                      const Role& unit) {
    // front() needs a non-empty list; CheckRole returns early on an empty one before it gets here.
    return RoleCharacter(unit) == data.role.front();
}

bool Logic_Condition_CustomRoleState::CheckRoleAny(const SO_Condition_CustomRoleState& data,
                                                   const Role& unit) {
    return std::find(data.role.begin(), data.role.end(), RoleCharacter(unit)) != data.role.end();
}

bool Logic_Condition_CustomRoleState::CheckRole(const SO_Condition_CustomRoleState& data) const {
    // A record without a character has nothing to test: it never holds.
    if (data.role.empty()) return false;
    // A unit must be listed and in the asked state at once. With two characters listed and isDead
    // true, the death of either one is enough.
    auto matches = [&](const Role& unit) {
        bool isListed = data.role.size() < 2 ? CheckRoleSingle(data, unit) : CheckRoleAny(data, unit);
        return isListed && unit.IsDead == data.isDead;
    };
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && matches(*p)) return true;
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (matches(*r)) return true;
    return false;
}

}  // namespace Marovane::Runtime::GameEvent
