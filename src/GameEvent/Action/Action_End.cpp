/*
 * Ends one unit's turn for a scripted event: ActionTargets resolves the record's character and
 * soldier sign to a unit, and the handler awaits SetRoleEnd with that unit's ID.
 */
#include "GameEvent/Action/Action_End.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/Action/ActionTargets.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_End::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_End>();
    a->roleID = r.Enum<EM_Role>("roleID");
    a->soldierSign = r.Text("soldierSign");
    return a;
}

void SO_Action_End::Check(GameEventCheck& check) const {
    check.Role(roleID, "roleID");
}

engine::Task<void> Logic_Action_End::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_End>(soAction);
    if (!data) co_return;
    std::shared_ptr<Role> target = GetTarget(*data);
    if (!target || !Global::ROLE) co_return;
    co_await Global::ROLE->SetRoleEnd(target->ID);
}

std::shared_ptr<Role> Logic_Action_End::GetTarget(const SO_Action_End& data) {
    // The move action passes its record's currentRole flag as the first argument of this call;
    // this record has no such flag, so false is fixed.
    return ActionTargets::Find(false, data.roleID, data.soldierSign);
}

}  // namespace Marovane::Runtime::GameEvent
