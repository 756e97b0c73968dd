/*
 * Gives the record's items to one unit. Handler resolves the receiver from the first selector that
 * is set, in the order current unit, character, soldier sign, and then awaits the unit's
 * GetReward.
 */
#include "GameEvent/Action/Action_Reward.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "GameEvent/GameEventRead.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Reward::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Reward>();
    a->isCurrentRole = r.Flag("isCurrentRole");
    a->role = r.Enum<EM_Role>("role");
    a->soldierSign = r.Text("soldierSign");
    // One call fills both lists: the rewards that are handed out, and rewardIDs, which Check uses
    // to report a bad item by its index.
    a->rewards = ReadRewards(r, "rewards", a->rewardIDs);
    return a;
}
void SO_Action_Reward::Check(GameEventCheck& check) const {
    check.Role(role, "role");
    for (size_t i = 0; i < rewardIDs.size(); ++i)
        check.Item(rewardIDs[i], "rewards[" + std::to_string(i) + "].item");
}

engine::Task<void> Logic_Action_Reward::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Reward>(soAction);
    if (!data || !Global::ROLE) co_return;
    std::shared_ptr<Role> receiver;
    if (data->isCurrentRole) {
        receiver = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
        auto player = std::dynamic_pointer_cast<Player>(receiver);
        // A current player with TempRole set does not receive the items itself; PlayerCanGetDrops
        // names the receiver instead.
        if (player && player->TempRole) receiver = Global::ROLE->PlayerCanGetDrops();
    } else if (data->role != EM_Role::无) {
        receiver = Global::ROLE->GetByEnumID(data->role);
    } else if (!data->soldierSign.empty()) {
        receiver = Global::ROLE->GetSoldierBySign(data->soldierSign);
    } else {
        // A record that names no receiver ends quietly, while a named one that cannot be found is
        // logged below.
        co_return;
    }
    if (!receiver) {
        Ostrel::Utility::DebugUtil::LogError("奖励道具: 找不到获得奖励的角色",
                                             Ostrel::Utility::DebugUtil::红);
        co_return;
    }
    co_await receiver->GetReward(data->rewards, std::nullopt);
}

}  // namespace Marovane::Runtime::GameEvent
