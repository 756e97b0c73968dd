/*
 * Tests the two units of the current duel for a character, a faction and a sign, without regard to
 * who challenged whom. Criteria left at 无 or empty pass, so a record with none set holds for any
 * duel that has both sides.
 */
#include "GameEvent/Condition/Condition_DuelRoleState.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "GameEvent/Condition/ConditionHelpers.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_DuelRoleState::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_DuelRoleState>();
    c->roleID = r.Enum<EM_Role>("roleID");
    c->faction = r.Enum<EM_Faction>("faction");
    c->soldierSign = r.Text("soldierSign");
    return c;
}
void SO_Condition_DuelRoleState::Check(GameEventCheck& check) const {
    check.Role(roleID, "roleID");
}

bool Logic_Condition_DuelRoleState::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    data = As<SO_Condition_DuelRoleState>(soCondition);
    // Both sides must be present, as they are dereferenced just below.
    if (!data || !Global::DUEL || !Global::DUEL->challenger || !Global::DUEL->acceptor) return false;
    const Role& a = *Global::DUEL->challenger;
    const Role& b = *Global::DUEL->acceptor;
    // Each criterion looks at both sides on its own, so different units may satisfy them: a
    // challenger with the character and an acceptor with the faction pass together.
    bool roleOK =
        data->roleID == EM_Role::无 || RoleCharacter(a) == data->roleID || RoleCharacter(b) == data->roleID;
    bool factionOK =
        data->faction == EM_Faction::无 || a.Faction == data->faction || b.Faction == data->faction;
    bool signOK = data->soldierSign.empty() || SignContains(a.SoldierSign, data->soldierSign) ||
                  SignContains(b.SoldierSign, data->soldierSign);
    return roleOK && factionOK && signOK;
}

}  // namespace Marovane::Runtime::GameEvent
