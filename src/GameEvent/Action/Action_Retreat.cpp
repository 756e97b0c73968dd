/*
 * Removes units from the map according to a retreat record. Handler picks one of three selections,
 * and each passes its units to Disappear, which chooses between leaving the map and leaving for
 * good. The two group selections share the targetRoles member as a scratch list that is emptied
 * before and after use.
 */
#include "GameEvent/Action/Action_Retreat.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Retreat::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Retreat>();
    a->isDeadSoliderOfPlayer = r.Flag("isDeadSoliderOfPlayer");
    a->isAll = r.Flag("isAll");
    a->faction = r.Enum<EM_Faction>("faction");
    a->soldierSign = r.Text("soldierSign");
    a->roles = r.EnumList<EM_Role>("roles");
    a->disappearForever = r.Flag("disappearForever");
    a->recycleItem = r.Flag("recycleItem");
    return a;
}

void SO_Action_Retreat::Check(GameEventCheck& check) const {
    for (size_t i = 0; i < roles.size(); ++i) check.Role(roles[i], "roles[" + std::to_string(i) + "]");
}

engine::Task<void> Logic_Action_Retreat::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Retreat>(soAction);
    if (!data || !Global::ROLE) co_return;
    // The first flag set wins: isDeadSoliderOfPlayer hides isAll, and the roles list is read when
    // neither is set.
    if (data->isDeadSoliderOfPlayer)
        DeadSoliderOfPlayer(*data);
    else if (data->isAll)
        All(*data);
    else
        Single(*data);
}

void Logic_Action_Retreat::DeadSoliderOfPlayer(const SO_Action_Retreat& data) {
    targetRoles.clear();
    // Gathers the units before removing them, since Disappear may change the collection being
    // looped over.
    for (const auto& [id, player] : Global::ROLE->Players())
        if (player->IsDead && player->IsSoldier) targetRoles.push_back(player);
    for (const auto& role : targetRoles) Disappear(data, role);
    targetRoles.clear();
}

// The faction chooses the source: the player's faction takes all of Players(), 无 selects by
// soldierSign, and another value filters Robots() by faction.
void Logic_Action_Retreat::All(const SO_Action_Retreat& data) {
    targetRoles.clear();
    if (data.faction == EM_Faction::玩家)
        for (const auto& [id, player] : Global::ROLE->Players()) targetRoles.push_back(player);
    else if (data.faction == EM_Faction::无)
        Global::ROLE->GetSoldierListBySign(data.soldierSign, targetRoles);
    else
        for (const auto& [id, robot] : Global::ROLE->Robots())
            if (robot->Faction == data.faction) targetRoles.push_back(robot);
    for (const auto& role : targetRoles) Disappear(data, role);
    targetRoles.clear();
}

// Characters that GetByEnumID does not find are skipped silently.
void Logic_Action_Retreat::Single(const SO_Action_Retreat& data) {
    for (EM_Role id : data.roles)
        if (std::shared_ptr<Role> role = Global::ROLE->GetByEnumID(id)) Disappear(data, role);
}

// recycleItem matters only together with disappearForever; leaving the map ignores it.
void Logic_Action_Retreat::Disappear(const SO_Action_Retreat& data, const std::shared_ptr<Role>& targetRole) {
    if (data.disappearForever)
        Global::ROLE->DisappearForever(targetRole->ID, data.recycleItem);
    else
        Global::ROLE->DisappearFromMap(targetRole->ID);
}

}  // namespace Marovane::Runtime::GameEvent
