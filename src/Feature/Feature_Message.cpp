/*
 * Sends rule hook moments to the trigger buses of bonus, skill and affix rule objects, for the
 * moments without units, the aura moments and the map moment. Each dispatch settles which units or
 * IDs it will visit and then calls the rules one after another.
 */
#include "Feature/Feature_Message.h"

#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

// Walks the whole table of bonus assets, not what units carry, so a kind no unit holds is asked as
// well.
void Feature_Message::TriggerBonus(EM_TriggerTime time) {
    for (EM_Bonus id : IdCopy<EM_Bonus>(SO_Bonus::DB(), [](const auto& e) { return e.first; }))
        BonusLogic(id).Trigger.SendSafe(time);
}

void Feature_Message::TriggerSkill(EM_TriggerTime time) {
    for (EM_Skill id : IdCopy<EM_Skill>(SO_Skill::DB(), [](const auto& e) { return e.first; }))
        SkillLogic(id).Trigger.SendSafe(time);
}

std::vector<std::shared_ptr<Role>> Feature_Message::AuraUnits() {
    std::vector<std::shared_ptr<Role>> units;
    if (!Global::ROLE) return units;
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && !p->IsDead) units.push_back(p);
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (!r->IsDead) units.push_back(r);
    return units;
}

void Feature_Message::TriggerBonusInAura(EM_TriggerTime time) {
    // The unit list is fixed before the first rule runs, so a unit that dies midway is still
    // visited. Its bonus IDs are copied only when its turn comes, so they include changes made by
    // rules of earlier units.
    for (const auto& unit : AuraUnits())
        for (EM_Bonus id : BonusesOf(*unit)) BonusLogic(id).Trigger.SendSafe(time, unit);
}

void Feature_Message::TriggerSkillInAura(EM_TriggerTime time) {
    for (const auto& unit : AuraUnits())
        for (EM_Skill id : SkillsOf(*unit)) SkillLogic(id).Trigger.SendSafe(time, unit);
}

void Feature_Message::TriggerAffixInAura(EM_TriggerTime time, const std::shared_ptr<Role>& unit) {
    if (!unit || unit->IsDead) return;
    auto send = [&](const Item& weapon) {
        for (const auto& affix : AffixesOf(weapon))
            if (affix->isAreaAffix) AffixLogic(affix->ID).Trigger.SendSafe(time, unit);
    };
    // The duel weapon (every duel) is held on the stack; the list of attack weapons is copied.
    if (unit->DuelWeapon) {
        // Holds the weapon through the loop, since AffixesOf returns a reference reached through
        // it; replacing DuelWeapon meanwhile would not end its life.
        const std::shared_ptr<Item> weapon = unit->DuelWeapon;
        send(*weapon);
        return;
    }
    std::vector<std::shared_ptr<Item>> weapons;
    for (const auto& [id, weapon] : unit->UsableAttackWeapons) weapons.push_back(weapon);
    for (const auto& weapon : weapons) send(*weapon);
}

void Feature_Message::TriggerAffixInMap(EM_TriggerTime time, const std::shared_ptr<Role>& self,
                                        const std::shared_ptr<Role>& other,
                                        const std::shared_ptr<Item>& weapon) {
    // Life is tested once, before the loop. All affixes of the weapon are asked here, without the
    // area filter of the aura form.
    if (!self || !other || !weapon || self->IsDead || other->IsDead) return;
    for (const auto& affix : AffixesOf(*weapon)) AffixLogic(affix->ID).Trigger.SendSafe(time, self, other);
}

}  // namespace Marovane::Runtime
