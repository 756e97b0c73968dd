/*
 * Tests the details that Global::DATA keeps about the last death, for the dead unit or its killer,
 * without looking up a unit. All criteria must fit, and one left at its default filters nothing.
 */
#include "GameEvent/Condition/Condition_DeadRoleState.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Data.h"
#include "Feature/Global.h"
#include "GameEvent/Condition/ConditionHelpers.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_DeadRoleState::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_DeadRoleState>();
    c->checkKiller = r.Flag("checkKiller");
    c->isPlayer = r.Flag("isPlayer");
    c->isSoldier = r.Flag("isSoldier");
    c->roleID = r.Enum<EM_Role>("roleID");
    c->faction = r.Enum<EM_Faction>("faction");
    c->soldierSign = r.Text("soldierSign");
    return c;
}
void SO_Condition_DeadRoleState::Check(GameEventCheck& check) const {
    check.Role(roleID, "roleID");
}

bool Logic_Condition_DeadRoleState::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    data = As<SO_Condition_DeadRoleState>(soCondition);
    if (!data || !Global::DATA) return false;
    // The flag swaps the whole source: with checkKiller set, every criterion describes the killer
    // and none the unit that died.
    const Feature_Data::DeadRoleInfo& info =
        data->checkKiller ? Global::DATA->LastDeadRoleKillerInfo : Global::DATA->LastDeadRoleInfo;
    // isPlayer and isSoldier can only demand: false accepts both kinds and does not ask for the
    // opposite. The authored sign is searched for inside the recorded one, so "ab" fits "xaby" but
    // "xaby" does not fit "ab".
    return (!data->isPlayer || info.isPlayer) && (!data->isSoldier || info.isSoldier) &&
           (data->roleID == EM_Role::无 || data->roleID == info.roleID) &&
           (data->faction == EM_Faction::无 || data->faction == info.faction) &&
           SignContains(info.soldierSign, data->soldierSign);
}

}  // namespace Marovane::Runtime::GameEvent
