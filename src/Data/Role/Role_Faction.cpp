// The unit record's friend and enemy factions, action range, menu checks and target tests.
#include <algorithm>
#include <stdexcept>

#include "Data/Role/Item.h"
#include "Data/Role/Player.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::RunTimeUtil;

namespace {
// Linear search, meant for the short faction and distance lists used here.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// Friendly and hostile are fixed from the player's side, whichever unit is asking.
bool IsFriendly(EM_Faction f) {
    return f == EM_Faction::玩家 || f == EM_Faction::友方;
}
// Neutral units count as hostile here, so a player unit may attack them.
bool IsHostile(EM_Faction f) {
    return f == EM_Faction::敌人 || f == EM_Faction::中立;
}
// A player unit waiting in the camp or taken off the map.
bool IsOffMap(const Role& role) {
    // A unit that is not a Player fails the cast and so always counts as on the map.
    const auto* player = dynamic_cast<const Player*>(&role);
    return player && !player->IsGoMap;
}
// The flag is a pointer to member, which lets one function serve both the combat and the healing
// test. A null job, an empty weapon list or null entries give false.
bool JobHasKind(const SO_Job* job, bool SO_Item_Type::*flag) {
    return job && std::any_of(job->weaponList.begin(), job->weaponList.end(),
                              [flag](const std::shared_ptr<SO_Item_Type>& t) { return t && (*t).*flag; });
}
// Merges the weapon's distances, both ends included, without duplicates. Weapons of 1 to 2 and 2
// to 3 give 1, 2, 3, while 1 to 1 and 3 to 3 leave 2 out of reach.
void AppendRange(std::vector<int>& range, const Item& weapon) {
    for (int d = weapon.database->最小范围; d <= weapon.database->最大范围; ++d)
        if (!Contains(range, d)) range.push_back(d);
}

// Whether any unit of the registry, player units first, satisfies fits.
template <class F>
bool AnyUnit(F fits) {
    if (!Global::ROLE) return false;
    for (const auto& [id, p] : Global::ROLE->Players())
        if (fits(*p)) return true;
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (fits(*r)) return true;
    return false;
}

}  // namespace

// Rebuilds the list from Faction; the heal and awake searches read it, so it has to be filled
// before them. Player and 友方 units befriend each other, the other two only their own kind.
void Role::UpdateFriendFactions() {
    FriendFactions.clear();
    switch (Faction) {
        case EM_Faction::玩家:
            FriendFactions = {EM_Faction::玩家, EM_Faction::友方};
            break;
        case EM_Faction::友方:
            FriendFactions = {EM_Faction::友方, EM_Faction::玩家};
            break;
        case EM_Faction::敌人:
            FriendFactions = {EM_Faction::敌人};
            break;
        case EM_Faction::中立:
            FriendFactions = {EM_Faction::中立};
            break;
        default:
            throw std::out_of_range("");
    }
}

// Hostility is not the complement of one shared camp: 敌人 and 中立 are enemies of each other as well
// as of the player's side.
void Role::UpdateEnemyFactions() {
    EnemyFactions.clear();
    switch (Faction) {
        case EM_Faction::玩家:
        case EM_Faction::友方:
            EnemyFactions = {EM_Faction::敌人, EM_Faction::中立};
            break;
        case EM_Faction::敌人:
            EnemyFactions = {EM_Faction::玩家, EM_Faction::友方, EM_Faction::中立};
            break;
        case EM_Faction::中立:
            EnemyFactions = {EM_Faction::玩家, EM_Faction::友方, EM_Faction::敌人};
            break;
        default:
            throw std::out_of_range("");
    }
}

// Fills ActionRange with the exact distances at which the action can reach. Attack and heal depend
// on the usable weapon tables, so those must be up to date.
void Role::UpdateActionRange(Feature_Data::EM_RoleAction actionType) {
    using Action = Feature_Data::EM_RoleAction;
    switch (actionType) {
        case Action::Attack:
            ActionRange.clear();
            for (const auto& [id, weapon] : UsableAttackWeapons) AppendRange(ActionRange, *weapon);
            break;
        case Action::Heal:
            ActionRange.clear();
            for (const auto& [id, weapon] : UsableHealWeapons) AppendRange(ActionRange, *weapon);
            break;
        case Action::Swap:
            // A single exact distance, not everything up to it.
            ActionRange = {SO_Config::CONFIG->SWAP_DISTANCE};
            break;
        case Action::Awake: {
            // The range comes from the staff's asset, not from the unit's own copy, so other
            // healing weapons do not widen it.
            const SO_Item& staff = *SO_Item::DB().At(EM_Item::圣杖);
            ActionRange.clear();
            for (int d = staff.最小范围; d <= staff.最大范围; ++d) ActionRange.push_back(d);
            break;
        }
        // Keeps the distances of the previous action.
        case Action::None:
            break;
        default:
            throw std::out_of_range("actionType");
    }
    // Weapons are appended in table order, so a 2 to 3 weapon before a 1 to 1 weapon yields 2, 3,
    // 1 until sorted.
    std::sort(ActionRange.begin(), ActionRange.end());
}

// Offered only to the awakened 艾莉 holding a usable 圣杖 with durability left and a target in reach.
// The early refusals leave ActionRange and FriendFactions as they were.
bool Role::Menu_CanAwake() {
    if (!dynamic_cast<Player*>(this)) return false;
    if (Database->id != EM_Role::艾莉) return false;
    if (!IsAwakened) return false;
    if (UsableHealWeapons.empty()) return false;
    std::shared_ptr<Item> staff;
    for (const auto& [id, weapon] : UsableHealWeapons) {
        if (weapon->database->id == EM_Item::圣杖) {
            staff = weapon;
            break;
        }
    }
    if (!staff || staff->Durability <= 0) return false;
    // Both refreshes must precede the search, which is const and only reads the stored lists.
    UpdateActionRange(Feature_Data::EM_RoleAction::Awake);
    UpdateFriendFactions();
    return SearchTarget_Awake(ActionRange);
}

// Range and enemies are refreshed before the job and weapon tests, so ActionRange is current even
// when the answer is false.
bool Role::Menu_CanAttack() {
    if (!dynamic_cast<Player*>(this)) return false;
    UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    UpdateEnemyFactions();
    // Both conditions count: the job must have a weapon type fit for combat, and the unit must
    // hold a usable attack weapon.
    if (!JobHasKind(Job.get(), &SO_Item_Type::可进行战斗) || UsableAttackWeapons.empty()) return false;
    return SearchTarget_Attack(ActionRange);
}

// Mirrors the attack check with healing weapon types and the friend list.
bool Role::Menu_CanHeal() {
    if (!dynamic_cast<Player*>(this)) return false;
    UpdateActionRange(Feature_Data::EM_RoleAction::Heal);
    UpdateFriendFactions();
    if (!JobHasKind(Job.get(), &SO_Item_Type::可进行治疗) || UsableHealWeapons.empty()) return false;
    return SearchTarget_Heal(ActionRange);
}

// Temporary members can neither start a swap nor, through Menu_CanBeSwapped, be its target.
// Faction lists are not needed, since the target test itself demands the player faction.
bool Role::Menu_CanSwap() {
    const auto* player = dynamic_cast<Player*>(this);
    if (!player || player->TempRole) return false;
    UpdateActionRange(Feature_Data::EM_RoleAction::Swap);
    return SearchTarget_Swap(ActionRange);
}

bool Role::Menu_CanBeAwakened() const {
    return !IsDead && !IsOffMap(*this) && IsFriendly(Faction);
}

bool Role::Menu_CanBeAttacked() const {
    return !IsDead && !IsOffMap(*this) && IsHostile(Faction);
}

// The comparison is strict: a unit at 20 of 20 HP is no target, one at 19 is.
bool Role::Menu_CanBeHealed() const {
    return !IsDead && !IsOffMap(*this) && Hp < 九维生命值上限 && IsFriendly(Faction);
}

// The cast is tested before IsGoMap is read, so a unit that is not a Player simply gives false.
bool Role::Menu_CanBeSwapped() const {
    const auto* player = dynamic_cast<const Player*>(this);
    return !IsDead && Faction == EM_Faction::玩家 && player && player->IsGoMap && !player->TempRole;
}

// Looks through the player registry only, unlike the attack and heal searches, which also visit
// the robots.
bool Role::SearchTarget_Awake(const std::vector<int>& distances) const {
    if (!Global::ROLE) return false;
    for (const auto& [id, p] : Global::ROLE->Players()) {
        if (p->Menu_CanBeAwakened() && Contains(FriendFactions, p->Faction) &&
            Contains(distances, RunTimeUtil::DistanceTo(p->CellPosCurrent, CellPosCurrent)))
            return true;
    }
    return false;
}

// A target must pass both its own hostile test and this unit's EnemyFactions. For a player unit
// the two agree.
bool Role::SearchTarget_Attack(const std::vector<int>& distances) const {
    return AnyUnit([&](const Role& r) {
        return r.Menu_CanBeAttacked() && Contains(EnemyFactions, r.Faction) &&
               Contains(distances, RunTimeUtil::DistanceTo(r.CellPosCurrent, CellPosCurrent));
    });
}

// No ID test leaves out the unit itself, so only its HP and the distance list decide whether it
// counts.
bool Role::SearchTarget_Heal(const std::vector<int>& distances) const {
    return AnyUnit([&](const Role& r) {
        return r.Menu_CanBeHealed() && Contains(FriendFactions, r.Faction) &&
               Contains(distances, RunTimeUtil::DistanceTo(r.CellPosCurrent, CellPosCurrent));
    });
}

bool Role::SearchTarget_Swap(const std::vector<int>& distances) const {
    if (!Global::ROLE) return false;
    for (const auto& [id, p] : Global::ROLE->Players()) {
        // The unit's own ID is skipped, because it would otherwise pass the swap test itself.
        if (p->ID != ID && p->Menu_CanBeSwapped() &&
            Contains(distances, RunTimeUtil::DistanceTo(p->CellPosCurrent, CellPosCurrent)))
            return true;
    }
    return false;
}

}  // namespace Marovane::Runtime
