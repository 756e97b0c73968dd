// The hand-over of a defeated unit's drops to the unit that defeated it.
#include <memory>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Role.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

engine::Task<void> Role::GetDrops(std::shared_ptr<Role> deadRole) {
    const std::shared_ptr<Role> self = Self();
    if (deadRole->Faction == EM_Faction::玩家) {
        co_await GetDropsFromPlayer(deadRole);
        co_return;
    }
    const auto* player = dynamic_cast<const Player*>(this);
    if (Faction == EM_Faction::玩家 && player && player->TempRole) {
        const std::shared_ptr<Role> receiver = Global::ROLE ? Global::ROLE->PlayerCanGetDrops() : nullptr;
        // A temporary member never keeps drops; without a party member to take them (or when the
        // only one named is this temporary member again) they stay with the dead unit.
        const auto* other = dynamic_cast<const Player*>(receiver.get());
        if (!receiver || receiver == self || (other && other->TempRole)) {
            DebugUtil::LogWarning("没有可以接收 " + deadRole->Name + " 掉落物品的角色!", DebugUtil::橙);
            co_return;
        }
        co_await receiver->GetDrops(deadRole);
        co_return;
    }
    co_await GetDropsFromRole(deadRole);
}

engine::Task<void> Role::GetDropsFromPlayer(std::shared_ptr<Role> deadRole) {
    const std::shared_ptr<Role> self = Self();
    const auto* dead = dynamic_cast<const Player*>(deadRole.get());
    if (!dead || dead->TempRole) co_return;
    deadRole->Drops.clear();
    for (const auto& item : deadRole->Items()) deadRole->Drops.push_back(Reward{item->database, 1});
    deadRole->Package.Clear();
    deadRole->UpdateUsableItem();
    co_await GetDropsFromRole(deadRole);
}

engine::Task<void> Role::GetDropsFromRole(std::shared_ptr<Role> deadRole) {
    const std::shared_ptr<Role> self = Self();
    if (deadRole->Drops.empty()) co_return;
    co_await GetReward(deadRole->Drops, std::nullopt);
    UpdateUsableItem();
}

}  // namespace Marovane::Runtime
