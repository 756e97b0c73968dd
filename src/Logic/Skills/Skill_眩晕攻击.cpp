/*
 * Puts a stun layer on the defender before damage is generated, keyed by the attacker so that
 * layers from different attackers are counted apart.
 */
#include "Logic/Skills/Skill_眩晕攻击.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_眩晕攻击::Skill_眩晕攻击() {
    Trigger.Register(EM_TriggerTime::伤害生成前, this, &Skill_眩晕攻击::眩晕攻击);
}

void Skill_眩晕攻击::眩晕攻击(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    const std::shared_ptr<Role>& attacker = battle->attacker;
    const bool isLeft = RuleSupport::IsLeft(*attacker);
    const EM_Bonus kind = RuleSupport::KindFor(EM_Bonus::眩晕, attacker->IsAwakened);
    const std::shared_ptr<Marovane::Runtime::Bonus> stun =
        RuleSupport::EnsureBonus(*battle->defender, kind, attacker);
    // Tested before the roll, so an attacker whose layer is still there neither rolls again nor
    // adds a second one.
    if (stun->GetCountInfoByID(attacker) > 0) return;
    if (!attacker->IsAwakened && !Feature_Skill::RandomSkill(ID(), battle, isAttacker)) return;
    stun->AddCount(attacker, 1);
    RuleSupport::Mark(*battle, ID());
    // Queued for the side opposite the attacker, since that is the unit carrying the stun; the
    // effect below shows on the attacker's side.
    RuleSupport::QueueBeforeBattle(!isLeft, ID());
    ShowEffect(isLeft, true);
}

}  // namespace Logic
