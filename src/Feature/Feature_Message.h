#pragma once
// The message feature: owns the game's bus between logic and screens, and dispatches the rule hook
// moments to the trigger buses of the skill, bonus and affix rule objects. Each dispatch decides
// which units are concerned, which of their rule objects are asked and in which order; a rule is
// called only when its bus listens for the moment (a safe send), and its handlers run inside the call.
// Every loop walks a copy of its collection, so a rule that changes a unit's tables cannot disturb it.
//
// The duel forms take the duel side (a record with the side's unit `me`) and the battle forms the
// battle (with `attacker` and `defender`); they are templates so that the duel records of the combat
// rules plug in as they are, and the rules receive exactly the object the caller passed.
#include <memory>
#include <vector>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Bonus.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Skill.h"
#include "Feature/EM_MessageID.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Base.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Skill.h"
#include "Logic/EM_TriggerTime.h"
#include "Utility/Runtime/Message.h"

namespace Marovane::Runtime {

// A copy of a few IDs taken before the rules run, on the stack while it is small (a unit's handful of
// skills and bonuses, and the game's whole tables of skill and bonus kinds), so a dispatch allocates
// nothing.
template <class Id>
class IdCopy {
public:
    template <class Range, class Project>
    IdCopy(const Range& range, Project project) {
        // The usual case, a collection that fits the stack copy: a plain loop, without the growth checks.
        if (range.size() <= kInline) {
            for (const auto& x : range) inline_[size_++] = project(x);
            return;
        }
        for (const auto& x : range) Push(project(x));
    }
    const Id* begin() const { return heap_.empty() ? inline_ : heap_.data(); }
    const Id* end() const { return begin() + size_; }

private:
    static constexpr size_t kInline = 64;
    void Push(Id id) {
        if (size_ < kInline && heap_.empty()) {
            inline_[size_++] = id;
            return;
        }
        if (heap_.empty()) heap_.assign(inline_, inline_ + size_);
        heap_.push_back(id);
        ++size_;
    }
    Id inline_[kInline];
    std::vector<Id> heap_;
    size_t size_ = 0;
};

class Feature_Message : public Feature_Base {
public:
    using Bus = Ostrel::Utility::Message<EM_MessageID>;

    // Null until the feature has been added, so nothing can register before.
    static inline std::shared_ptr<Bus> MESSAGE;

    void OnAdd() override { MESSAGE = std::make_shared<Bus>(); }

    // ---- moments without units
    static void TriggerBonus(EM_TriggerTime time);
    static void TriggerSkill(EM_TriggerTime time);

    // ---- aura moments: player units on the map and alive, then living computer units, table order
    static void TriggerBonusInAura(EM_TriggerTime time);
    static void TriggerSkillInAura(EM_TriggerTime time);
    // The unit's area affixes: of its duel weapon, or without one of each usable attack weapon.
    static void TriggerAffixInAura(EM_TriggerTime time, const std::shared_ptr<Role>& unit);

    // ---- duel moments: the side's unit, when alive
    template <class DuelSide>
    static void TriggerAffixInDuel(EM_TriggerTime time, const std::shared_ptr<DuelSide>& duel) {
        const Role* me = duel ? duel->me.get() : nullptr;
        if (!me || me->IsDead || !me->DuelWeapon) return;
        const std::shared_ptr<Item> weapon = me->DuelWeapon;
        for (const auto& affix : AffixesOf(*weapon)) AffixLogic(affix->ID).Trigger.SendSafe(time, duel);
    }
    template <class DuelSide>
    static void TriggerBonusInDuel(EM_TriggerTime time, const std::shared_ptr<DuelSide>& duel) {
        const Role* me = duel ? duel->me.get() : nullptr;
        if (!me || me->IsDead) return;
        for (EM_Bonus id : BonusesOf(*me)) BonusLogic(id).Trigger.SendSafe(time, duel);
    }
    template <class DuelSide>
    static void TriggerSkillInDuel(EM_TriggerTime time, const std::shared_ptr<DuelSide>& duel) {
        const Role* me = duel ? duel->me.get() : nullptr;
        if (!me || me->IsDead) return;
        for (EM_Skill id : SkillsOf(*me)) SkillLogic(id).Trigger.SendSafe(time, duel);
    }

    // ---- battle moments: the battle's attacker when isAttacker, else its defender, when alive
    template <class BattleT>
    static void TriggerAffixInBattle(EM_TriggerTime time, const std::shared_ptr<BattleT>& battle,
                                     bool isAttacker) {
        const Role* unit = SideOf(battle, isAttacker);
        if (!unit || unit->IsDead || !unit->DuelWeapon) return;
        const std::shared_ptr<Item> weapon = unit->DuelWeapon;
        for (const auto& affix : AffixesOf(*weapon))
            AffixLogic(affix->ID).Trigger.SendSafe(time, battle, isAttacker);
    }
    template <class BattleT>
    static void TriggerBonusInBattle(EM_TriggerTime time, const std::shared_ptr<BattleT>& battle,
                                     bool isAttacker) {
        const Role* unit = SideOf(battle, isAttacker);
        if (!unit || unit->IsDead) return;
        for (EM_Bonus id : BonusesOf(*unit)) BonusLogic(id).Trigger.SendSafe(time, battle, isAttacker);
    }
    template <class BattleT>
    static void TriggerSkillInBattle(EM_TriggerTime time, const std::shared_ptr<BattleT>& battle,
                                     bool isAttacker) {
        const Role* unit = SideOf(battle, isAttacker);
        if (!unit || unit->IsDead) return;
        for (EM_Skill id : SkillsOf(*unit)) SkillLogic(id).Trigger.SendSafe(time, battle, isAttacker);
    }

    // ---- map moment: both units alive and a weapon given
    static void TriggerAffixInMap(EM_TriggerTime time, const std::shared_ptr<Role>& self,
                                  const std::shared_ptr<Role>& other, const std::shared_ptr<Item>& weapon);

private:
    // The registries' missing-key error for an ID without a rule object.
    static Logic::Skill& SkillLogic(EM_Skill id) { return *Feature_Skill::DB.At(id); }
    static Logic::Bonus& BonusLogic(EM_Bonus id) { return *Feature_Bonus::DB.At(id); }
    static Logic::Affix& AffixLogic(EM_Affix id) { return *Feature_Affix::DB.At(id); }
    // Copies of a unit's collections, taken before any rule runs.
    static IdCopy<EM_Bonus> BonusesOf(const Role& unit) {
        return IdCopy<EM_Bonus>(unit.BonusInfos(), [](const auto& entry) { return entry.first; });
    }
    static IdCopy<EM_Skill> SkillsOf(const Role& unit) {
        return IdCopy<EM_Skill>(unit.UsableSkills, [](EM_Skill id) { return id; });
    }
    // A weapon's affixes are its asset's, which the game never changes; the dispatch holds the weapon.
    static const std::vector<std::shared_ptr<SO_Affix>>& AffixesOf(const Item& weapon) {
        return weapon.database->特殊效果;
    }
    // The unit of a battle side, held by the battle (no rule replaces a battle's or a duel side's
    // units) while the dispatch runs.
    template <class BattleT>
    static const Role* SideOf(const std::shared_ptr<BattleT>& battle, bool isAttacker) {
        if (!battle) return nullptr;
        return (isAttacker ? battle->attacker : battle->defender).get();
    }
    // The units of an aura moment, in dispatch order.
    static std::vector<std::shared_ptr<Role>> AuraUnits();
};

}  // namespace Marovane::Runtime
