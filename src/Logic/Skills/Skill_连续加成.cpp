/*
 * Keeps a streak in the layers of a bonus on the holder, updated just before damage is generated.
 * The streak itself lives in the bonus; self merely names the unit of the latest call.
 */
#include "Logic/Skills/Skill_连续加成.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_连续加成::Skill_连续加成() {
    Trigger.Register(EM_TriggerTime::伤害生成前, this, &Skill_连续加成::连续加成);
}

void Skill_连续加成::连续加成(std::shared_ptr<Battle> battle, bool isAttacker) {
    self = isAttacker ? battle->attacker : battle->defender;
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    const EM_Bonus kind = RuleSupport::KindFor(EM_Bonus::连续加成, self->IsAwakened);
    const std::shared_ptr<Marovane::Runtime::Bonus> run = RuleSupport::EnsureBonus(*self, kind, self);
    // Hit, hit, miss, hit gives 1, 2, 0, 1 layers. On the defending side isAttacker is false, so
    // even an attack that misses the holder ends the streak.
    if (isAttacker && RuleSupport::Duel().CurrentHitState != EM_HitState::Miss) {
        run->AddCount(self, 1);
        RuleSupport::Mark(*battle, ID());
        ShowEffect(RuleSupport::IsLeft(*self), true);
    } else {
        run->SetCount(self, 0);
    }
}

}  // namespace Logic
