/*
 * Resolves one theft as a coroutine: the guards run first, then a single roll picks an item, a
 * potion or money, and a tip window reports the result. The attempt is counted on the acceptor, so
 * every thief draws on the same limit. Items go through Steal, which waits for the tip to be
 * clicked before it hands over the reward; money is added before its tip opens.
 */
#include "Logic/Skills/Skill_财宝猎手.h"

#include <algorithm>
#include <string>

#include "Data/Reward.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_StealData.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Logic/RuleRandom.h"
#include "Logic/RuleSupport.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Logic {

using namespace Marovane::Runtime;
using Ostrel::Utility::DebugUtil;

namespace {
// Below or at this distance of the roll from the table, a potion is stolen; above it, money.
constexpr int POTION_ROLL = 360;
// Levels before this one give the small potion.
constexpr int ELIXIR_LEVEL = 6;
}  // namespace

Skill_财宝猎手::Skill_财宝猎手() = default;

// Suspends the caller until the player clicks the window, so whatever follows a co_await on it
// happens after the click.
engine::Task<void> Skill_财宝猎手::Tip(std::string text) {
    auto* tip = Global::UI->UI->Window().Open<UI_Tip_Controller>(std::move(text));
    co_await tip->AsyncWaitClick();
}

engine::Task<void> Skill_财宝猎手::决斗结束后(std::shared_ptr<Role> me) {
    if (me->IsDead || !RuleSupport::IsChallenger(*me) || me->Faction != EM_Faction::玩家) co_return;
    const std::shared_ptr<Role> acceptor = RuleSupport::Duel().acceptor;
    const std::shared_ptr<SO_StealData>* found = SO_StealData::DB().Find(acceptor->Database->id);
    if (!found) {
        DebugUtil::LogError(
            "角色 " + acceptor->Name + " (" + EnumName(acceptor->Database->id) + ") 没有偷窃数据!",
            DebugUtil::红);
        co_await Tip(NOTHING_TEXT);
        co_return;
    }
    const std::shared_ptr<SO_StealData> table = *found;
    if (acceptor->HadBeStealCount >= table->maxStealCount) {
        co_await Tip(NOTHING_TEXT);
        co_return;
    }
    // Counted before the roll, so the attempt is used up whatever the roll then gives.
    acceptor->HadBeStealCount += 1;
    const int roll = RuleRandom::Range(0, 1000);
    // Luck lowers the roll, and a lower value is better: roll 500 with luck 200 gives 300, while
    // roll 100 with luck 150 stops at 0.
    const int b = std::max(0, roll - me->九维幸运);
    // The first entry whose range reaches b wins, so the order of the list matters: with b = 300,
    // an entry of range 400 hides every entry after it.
    for (const auto& entry : table->stealItemList)
        if (entry.range >= b) {
            co_await Steal(me, entry.itemID);
            co_return;
        }
    if (b <= POTION_ROLL) {
        // Level 5 gives 治疗剂 and level 6 gives 灵药, as does a run without Global::DATA.
        const bool early = Global::DATA && Global::DATA->CurrentLevelID < ELIXIR_LEVEL;
        co_await Steal(me, early ? EM_Item::治疗剂 : EM_Item::灵药);
        co_return;
    }
    const int money = RuleSupport::RandomBetween(table->stealMoney.x, table->stealMoney.y);
    if (Global::DATA) Global::DATA->Money += money;
    std::string text = MONEY_TEXT;
    // MONEY_TEXT must keep its "{0}": without it find returns npos and replace throws.
    text.replace(text.find("{0}"), 3, std::to_string(money));
    co_await Tip(std::move(text));
}

// The role is held by value, which keeps it alive while the tip waits for its click.
engine::Task<void> Skill_财宝猎手::Steal(std::shared_ptr<Role> me, EM_Item itemID) {
    const Reward reward{SO_Item::DB().At(itemID), 1};
    co_await Tip(ITEM_TEXT);
    std::vector<Reward> rewards{reward};
    co_await me->GetReward(std::move(rewards), reward);
}

}  // namespace Logic
