// The unit record's package, usable tables, item use and drops.
#include <algorithm>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_OriginRole.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/MathUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::MathUtil;

void Role::InitPackage(const SO_OriginRole& originRole) {
    // Emptying first makes the numbering start afresh: AddItem then hands out 1, 2, 3 in the order
    // of the origin list.
    Package.Clear();
    for (const auto& data : originRole.items) AddItem(std::make_shared<Item>(data));
}

void Role::InitPackage(const std::vector<std::pair<EM_Item, int>>& savedItems) {
    Package.Clear();
    for (const auto& [databaseID, durability] : savedItems)
        AddItem(std::make_shared<Item>(databaseID, durability));
}

void Role::AddItem(const std::shared_ptr<Item>& item) {
    // The search starts one above the item count and climbs to the first free key. With keys 1 and
    // 3 held the size is 2, so 3 is tried, found taken, and 4 is given; the gap at 2 stays.
    int key = static_cast<int>(Package.size());
    do {
        key += 1;
    } while (Package.contains(key));
    item->SetNewID(key);
    item->SetNewOwnerID(ID);
    Package.Set(key, item);
    // Without a job no weapon can be wielded, so the rebuild is left until a later call finds one
    // set.
    if (Job) UpdateUsableItem();
}

void Role::RemoveItem(int id) {
    if (!Package.Remove(id)) return;
    UpdateUsableItem();
}

std::vector<std::shared_ptr<Item>> Role::Items() const {
    return Package.Values();
}

void Role::ResetItemIDInPackage(const std::vector<std::shared_ptr<Item>>& newPackage) {
    // The list may be the package's own items: it is copied before the package is emptied.
    const std::vector<std::shared_ptr<Item>> items = newPackage;
    Package.Clear();
    // IDs follow the list order from 1 up, so items 7, 2, 5 passed in that order become 1, 2, 3.
    // IDs noted before this call no longer name the same items.
    for (const auto& item : items) AddItem(item);
}

// Rebuilds the three tables from the package, reading job, attributes and durability as they are
// now, so it must run again after any of them changes. An item lands in at most one table.
void Role::UpdateUsableItem() {
    UsableAttackWeapons.Clear();
    UsableHealWeapons.Clear();
    UsableItems.Clear();
    for (const auto& [key, item] : Package) {
        if (!VerifyItemRequirements(*item)) continue;
        const SO_Item_Type* kind = item->database->类型.get();
        if (!kind) continue;
        // Kinds are matched by id, not by pointer. Without a job this is false, which leaves only
        // the battlefield table open.
        const bool jobCanWield = Job && std::any_of(Job->weaponList.begin(), Job->weaponList.end(),
                                                    [kind](const std::shared_ptr<SO_Item_Type>& t) {
                                                        return t && t->id == kind->id;
                                                    });
        const bool usable = item->Durability > 0;
        // The order decides for a kind with several flags: one that can both fight and heal goes
        // to the attack table, and a weapon the job cannot wield may still count as a battlefield
        // item.
        if (kind->可进行战斗 && jobCanWield && usable)
            UsableAttackWeapons.Set(item->ID, item);
        else if (kind->可进行治疗 && jobCanWield && usable)
            UsableHealWeapons.Set(item->ID, item);
        else if (kind->可在战场使用 && usable)
            UsableItems.Set(item->ID, item);
    }
}

bool Role::VerifyItemRequirements(const Item& item) const {
    // The bounds are inclusive and all nine must hold: a demand of 8 力量 passes at 8 and fails at
    // 7.
    const RoleAttribute& r = item.database->要求属性;
    return 九维生命值上限 >= r.生命值上限 && 九维行动点 >= r.行动点 && 九维力量 >= r.力量 &&
           九维魔力 >= r.魔力 && 九维技巧 >= r.技巧 && 九维敏捷 >= r.敏捷 && 九维物理抗性 >= r.物理抗性 &&
           九维魔法抗性 >= r.魔法抗性 && 九维幸运 >= r.幸运;
}

void Role::UseItem(const std::shared_ptr<Item>& item) {
    // A piece already used up (a repairable one waits at 0) is never used again.
    if (item->Durability <= 0) {
        DebugUtil::LogError("错误, 道具的耐久度在使用前就是 0 了, 理论上不应该出现这种情况!", DebugUtil::红);
        return;
    }
    const SO_Item& data = *item->database;
    const EM_ItemType kind = data.类型 ? data.类型->id : EM_ItemType::无;
    const int kindValue = static_cast<int>(kind);
    if (kindValue < 1 || kindValue > 12) {
        DebugUtil::LogError("错误, 此道具类型的使用逻辑未编写!", DebugUtil::红);
    } else {
        switch (kind) {
            case EM_ItemType::药剂: {
                const int oldHp = Hp;
                // The saturating sum cannot wrap, and the inner max keeps the upper bound from
                // dropping below 0, which std::clamp requires. Hp 18 plus 10 under a cap of 25
                // gives 25.
                Hp = std::clamp(MathUtil::SaturatingAdd(Hp, data.攻击力), 0, std::max(0, 九维生命值上限));
                PlayHpAnime(true, oldHp);
                item->Use();
                break;
            }
            case EM_ItemType::种子:
                UseSeed(data.id, true);
                item->Use();
                break;
            case EM_ItemType::技能书:
                // Skill ids are item ids less 200, so item 205 teaches skill 5; the two
                // enumerations must keep that distance.
                LearnedSkills.push_back(static_cast<EM_Skill>(static_cast<int>(data.id) - 200));
                UpdateUsableSkill();
                item->Use();
                break;
            case EM_ItemType::经验宝石: {
                // Taken before UpdateExp, because the remainder below is worked out from the old
                // experience.
                const int before = Exp;
                const int held = item->Durability;
                int overflow = 0;
                UpdateExp(held, overflow);
                // The attributes are refreshed before the refill, so Hp is set from the cap that
                // belongs to the new level.
                RefreshRoleAttribute(Level, true, true, true, true, true);
                UpdateUsableItem();
                const int oldHp = Hp;
                Hp = 九维生命值上限;
                PlayHpAnime(false, oldHp);
                // What the gem keeps is the part beyond 100: 70 held before plus a gem of 50
                // leaves 20, while 30 plus 50 leaves 0 and the gem is spent.
                item->Durability = std::max(0, MathUtil::SaturatingAdd(before, held) - 100);
                break;
            }
            default:
                item->Use();
                break;
        }
    }
    const bool repairable = data.类型 && data.类型->可修复;
    if (item->Durability < 1 && !repairable) {
        // IDs are unique only within one package, so the pointer is compared too; a different item
        // under the same ID stays.
        const std::shared_ptr<Item>* held = Package.Find(item->ID);
        if (held && *held == item) Package.Remove(item->ID);
    }
    UpdateUsableItem();
}

void Role::InitDrop(const SO_OriginRole& originRole) {
    Drops.clear();
    for (const Reward& drop : originRole.dropItems) Drops.push_back(Reward{drop.item, drop.count});
}

void Role::InitDrop(const std::vector<std::pair<EM_Item, int>>& savedDrops) {
    Drops.clear();
    // A save holds just the item's id, so the asset is looked up again here.
    for (const auto& [id, count] : savedDrops) Drops.push_back(Reward{SO_Item::DB().At(id), count});
}

}  // namespace Marovane::Runtime
