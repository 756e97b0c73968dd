/*
 * Applies a boost against one gender at duel start through a static routine that other skills can
 * call too. The routine works on the skill passed in, so the caller's own ID, data and trigger
 * mark are used.
 */
#include "Logic/Skills/Skill_女士杀手.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_女士杀手::Skill_女士杀手() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Skill_女士杀手::女士杀手);
}

// A null target is simply no counter, so callers need not test it first.
bool Skill_女士杀手::IsCounter(const std::shared_ptr<Role>& target) const {
    return target && target->Gender == EM_Gender::女性;
}

void Skill_女士杀手::女士杀手(std::shared_ptr<Duel> duel) {
    GenderBoost(*this, duel, EM_Gender::女性);
}

void Skill_女士杀手::GenderBoost(Skill& skill, const std::shared_ptr<Duel>& duel, EM_Gender against) {
    const std::shared_ptr<Role>& me = duel->me;
    // Reset ahead of the test, so the mark is left set only when this duel gives the boost.
    skill.ResetTriggerEffect(me);
    if (!me->DuelWeapon || duel->other->Gender != against) return;
    skill.TriggerEffect(me);
    const SO_Skill& data = RuleSupport::SkillData(skill.ID());
    const int attack = RuleSupport::Scaled(data.modifier1, me->IsAwakened);
    const int hit = RuleSupport::Scaled(data.modifier2, me->IsAwakened);
    me->UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, attack);
    me->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, attack);
    me->UpdateBattleAttribute(Role::EM_BattleAttribute::命中率, hit);
}

}  // namespace Logic
