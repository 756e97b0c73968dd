/*
 * Reads the damage of the attack just before it ends and stores it as a layer count on the
 * defender, keyed by the defender itself.
 */
#include "Logic/Skills/Skill_加倍奉还.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_加倍奉还::Skill_加倍奉还() {
    Trigger.Register(EM_TriggerTime::攻击结束前, this, &Skill_加倍奉还::加倍奉还);
}

void Skill_加倍奉还::加倍奉还(std::shared_ptr<Battle> battle, bool isAttacker) {
    // 格挡 writes 0 to this same shared field; a value of 0 or less stores nothing.
    const int damage = RuleSupport::Duel().currentDamage;
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker) || damage <= 0) return;
    const std::shared_ptr<Role>& defender = battle->defender;
    const EM_Bonus kind = RuleSupport::KindFor(EM_Bonus::愤怒, defender->IsAwakened);
    const std::shared_ptr<Marovane::Runtime::Bonus> rage =
        RuleSupport::EnsureBonus(*defender, kind, defender);
    // Keeps the maximum, not the sum: with 12 layers, damage of 8 changes nothing and damage of 20
    // sets 20.
    if (rage->GetCountInfoByID(defender) >= damage) return;
    rage->SetCount(defender, damage);
    ShowEffect(RuleSupport::IsLeft(*defender), true);
}

}  // namespace Logic
