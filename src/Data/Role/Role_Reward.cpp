// The reward routine: who gets what, shown in the tip and the reward window, each waited for until
// the player has closed it; the items are given only afterwards.
#include <memory>
#include <string>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
// The reward window holds its entries in a pool, which needs the entry view complete.
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"

namespace Marovane::Runtime {

namespace {

constexpr EM_Item SAVE_BOOK = EM_Item::记忆之书;

}  // namespace

engine::Task<void> Role::GetReward(std::vector<Reward> newRewards, std::optional<Reward> singleReward) {
    const std::shared_ptr<Role> self = Self();
    if (Global::AUDIO) Global::AUDIO->PlaySound(SO_Config::CONFIG->soundTipWindow);
    Ostrel::UI::UIWindowManager& windows = Global::UI->UI->Window();
    auto* tip = windows.Open<UI_Tip_Controller>(std::string("<line-height=200%><size=30>") + Name +
                                                "\n获得以下物品</size>");
    co_await tip->AsyncWaitClick();

    Rewards.clear();
    if (singleReward)
        Rewards.push_back(*singleReward);
    else
        Rewards = std::move(newRewards);
    auto* window = windows.Open<UI_Reward_Controller>(Rewards);
    co_await window->AsyncWaitClick();

    for (const Reward& reward : std::vector<Reward>(Rewards)) {
        if (reward.item->id == SAVE_BOOK) {
            if (Global::DATA) Global::DATA->SaveBook += reward.count;
            continue;
        }
        for (int i = 0; i < reward.count; ++i) AddItem(std::make_shared<Item>(reward.item));
        if (Faction == EM_Faction::玩家) continue;
        bool merged = false;
        for (Reward& drop : Drops)
            if (drop.item && drop.item->id == reward.item->id) {
                drop.count += reward.count;
                merged = true;
                break;
            }
        if (!merged) Drops.push_back(Reward{reward.item, reward.count});
    }
}

}  // namespace Marovane::Runtime
