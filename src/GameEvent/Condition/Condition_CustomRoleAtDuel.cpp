/*
 * Tests the duel in Global::DUEL against a record through three checks that must all pass: the
 * distance, the acceptor's weapon, and which unit is on which side. IsTrigger stores the record in
 * data and confirms Global::DUEL first, because the checks dereference both without testing them
 * again.
 */
#include "GameEvent/Condition/Condition_CustomRoleAtDuel.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "GameEvent/Condition/ConditionHelpers.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_CustomRoleAtDuel::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_CustomRoleAtDuel>();
    c->isMelee = r.Flag("isMelee");
    c->isRemote = r.Flag("isRemote");
    c->isCanCounter = r.Flag("isCanCounter");
    c->isChallenger = r.Flag("isChallenger");
    c->isAcceptor = r.Flag("isAcceptor");
    c->faction = r.Enum<EM_Faction>("faction");
    c->role = r.Enum<EM_Role>("role");
    c->soldierSign = r.Text("soldierSign");
    return c;
}
void SO_Condition_CustomRoleAtDuel::Check(GameEventCheck& check) const {
    check.Role(role, "role");
}

bool Logic_Condition_CustomRoleAtDuel::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    data = As<SO_Condition_CustomRoleAtDuel>(soCondition);
    if (!data || !Global::DUEL) return false;
    return CheckDuelType() && CheckCounter() && CheckDuelRole();
}

bool Logic_Condition_CustomRoleAtDuel::CheckDuelType() const {
    // Equal flags, both clear or both set, leave the distance free.
    if (data->isMelee == data->isRemote) return true;
    return data->isMelee ? CheckMelee() : CheckRemote();
}
bool Logic_Condition_CustomRoleAtDuel::CheckMelee() const {
    // For whole distances this and CheckRemote split the range without gap or overlap: 1 is melee,
    // 2 is remote.
    return Global::DUEL->distance < 2;
}
bool Logic_Condition_CustomRoleAtDuel::CheckRemote() const {
    return Global::DUEL->distance > 1;
}

bool Logic_Condition_CustomRoleAtDuel::CheckCounter() const {
    if (!data->isCanCounter) return true;
    return Global::DUEL->acceptor && Global::DUEL->acceptor->DuelWeapon != nullptr;
}

bool Logic_Condition_CustomRoleAtDuel::CheckDuelRole() const {
    // With neither side named, faction, role and soldierSign are ignored. With both named, a match
    // on either side is enough.
    if (!data->isChallenger && !data->isAcceptor) return true;
    if (data->isChallenger && data->isAcceptor) return CheckChallenger() || CheckAcceptor();
    return data->isChallenger ? CheckChallenger() : CheckAcceptor();
}
bool Logic_Condition_CustomRoleAtDuel::CheckChallenger() const {
    return CheckRole(Global::DUEL->challenger.get());
}
bool Logic_Condition_CustomRoleAtDuel::CheckAcceptor() const {
    return CheckRole(Global::DUEL->acceptor.get());
}

// The first criterion that is set decides alone: once a faction is given, role and soldierSign are
// not looked at. When the test falls through to the sign, an empty soldierSign accepts every
// soldier but still refuses a unit that is not one.
bool Logic_Condition_CustomRoleAtDuel::CheckRole(const Role* unit) const {
    if (!unit) return false;
    if (data->faction != EM_Faction::无) return unit->Faction == data->faction;
    if (data->role != EM_Role::无) return RoleCharacter(*unit) == data->role;
    return unit->IsSoldier && SignContains(unit->SoldierSign, data->soldierSign);
}

}  // namespace Marovane::Runtime::GameEvent
