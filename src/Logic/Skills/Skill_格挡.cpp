/*
 * Cancels an attack by clearing the shared damage value before it is settled, then reports the
 * block on the holder's side of the duel.
 */
#include "Logic/Skills/Skill_格挡.h"

#include "Data/Role/Role.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_格挡::Skill_格挡() {
    Trigger.Register(EM_TriggerTime::伤害结算前, this, &Skill_格挡::格挡);
}

void Skill_格挡::格挡(std::shared_ptr<Battle> battle, bool isAttacker) {
    const bool isLeft = RuleSupport::IsLeft(*(isAttacker ? battle->attacker : battle->defender));
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    if (!battle->defender->IsAwakened && !Feature_Skill::RandomSkill(ID(), battle, isAttacker)) return;
    // This write is the block itself; the attack still runs its course, only with 0 damage. The
    // lines after it serve the marks and the display.
    RuleSupport::Duel().currentDamage = 0;
    RuleSupport::Mark(*battle, ID());
    RuleSupport::QueueWhenHit(isLeft, ID());
    ShowEffect(isLeft, true);
}

}  // namespace Logic
