// The unit record's bonus table and seeds.
#include "Data/Role/Bonus.h"
#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {
// Tells listeners that a bonus table changed; the message names no unit. Without a message feature
// the table change still stands.
void SendRefreshBonusList() {
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::RefreshBonusList);
}
}  // namespace

// The first effect under an ID wins: a second one with the same ID is dropped, with no message
// sent.
void Role::AddBonus(EM_Bonus bonusID, const std::shared_ptr<Bonus>& bonus) {
    if (bonusInfos.contains(bonusID)) return;
    bonusInfos.Add(bonusID, bonus);
    SendRefreshBonusList();
}

// Removing an ID that is not in the table changes nothing and sends nothing.
void Role::RemoveBonus(EM_Bonus bonusID) {
    if (!bonusInfos.Remove(bonusID)) return;
    SendRefreshBonusList();
}

// Returns a shared pointer of its own, so the effect outlives a later removal while the caller
// holds it; an absent ID gives null.
std::shared_ptr<Bonus> Role::GetBonusByID(EM_Bonus bonusID) const {
    const std::shared_ptr<Bonus>* bonus = bonusInfos.Find(bonusID);
    return bonus ? *bonus : nullptr;
}

// Counts a seed as eaten, or takes one back when isAdd is false, then recomputes the unit from its
// counters. An ID that is no seed only logs an error, and the refresh below still runs.
void Role::UseSeed(EM_Item itemID, bool isAdd) {
    int32_t* counter = nullptr;
    switch (itemID) {
        case EM_Item::生命种子:
            counter = &seedInfo.生命种子使用情况;
            break;
        case EM_Item::行动力种子:
            counter = &seedInfo.行动力种子使用情况;
            break;
        case EM_Item::力量种子:
            counter = &seedInfo.力量种子使用情况;
            break;
        case EM_Item::魔力种子:
            counter = &seedInfo.魔力种子使用情况;
            break;
        case EM_Item::技巧种子:
            counter = &seedInfo.技巧种子使用情况;
            break;
        case EM_Item::敏捷种子:
            counter = &seedInfo.敏捷种子使用情况;
            break;
        case EM_Item::幸运种子:
            counter = &seedInfo.幸运种子使用情况;
            break;
        case EM_Item::物理抗性种子:
            counter = &seedInfo.物理抗性种子使用情况;
            break;
        case EM_Item::魔法抗性种子:
            counter = &seedInfo.魔法抗性种子使用情况;
            break;
        default:
            break;
    }
    if (counter)
        *counter += isAdd ? 1 : -1;
    else
        DebugUtil::LogError("种子类型无法识别", DebugUtil::红);
    // Runs after the counter has changed, with all five modifiers switched on, at the unchanged
    // Level.
    RefreshRoleAttribute(Level, true, true, true, true, true);
    UpdateUsableItem();
    UpdateHpBar();
    // In preparation, or with no game data at all, the unit is set to full HP at the new maximum.
    // Elsewhere this step leaves Hp alone.
    if (!Global::DATA || Global::DATA->IsInPrepare()) {
        // Noted before the overwrite, since PlayHpAnime needs the value it starts from.
        const int oldHp = Hp;
        Hp = 九维生命值上限;
        PlayHpAnime(false, oldHp);
    }
}

// Turns each eaten seed back into a warehouse item, one kind after another; the order of the calls
// is the order in which they are appended.
void Role::RecycleSeed() {
    ResetSeedByType(seedInfo.力量种子使用情况, EM_Item::力量种子);
    ResetSeedByType(seedInfo.魔力种子使用情况, EM_Item::魔力种子);
    ResetSeedByType(seedInfo.技巧种子使用情况, EM_Item::技巧种子);
    ResetSeedByType(seedInfo.敏捷种子使用情况, EM_Item::敏捷种子);
    ResetSeedByType(seedInfo.物理抗性种子使用情况, EM_Item::物理抗性种子);
    ResetSeedByType(seedInfo.魔法抗性种子使用情况, EM_Item::魔法抗性种子);
    ResetSeedByType(seedInfo.生命种子使用情况, EM_Item::生命种子);
    ResetSeedByType(seedInfo.行动力种子使用情况, EM_Item::行动力种子);
    ResetSeedByType(seedInfo.幸运种子使用情况, EM_Item::幸运种子);
    // Must follow the calls above, which read these counters; a second recycle then returns
    // nothing.
    seedInfo.Reset();
}

// Appends seedCount new items to the warehouse. Zero or a negative count, which UseSeed can
// produce by taking back, adds nothing.
void Role::ResetSeedByType(int seedCount, EM_Item seedType) {
    if (seedCount <= 0 || !Global::DATA) return;
    const std::shared_ptr<SO_Item>& data = SO_Item::DB().At(seedType);
    // Every seed becomes its own Item object built on the same asset: a count of 3 appends three
    // entries.
    for (int i = 0; i < seedCount; ++i) Global::DATA->WareHouse.push_back(std::make_shared<Item>(data));
}

}  // namespace Marovane::Runtime
