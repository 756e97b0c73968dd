/*
 * Lowers the damage held in the shared duel state just before it is settled, then records the
 * skill on the battle and shows its effect. The active check comes before the roll, so an inactive
 * skill neither rolls nor changes anything.
 */
#include "Logic/Skills/Skill_铁壁.h"

#include <algorithm>
#include <string>

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Logic {

using namespace Marovane::Runtime;
using Ostrel::Utility::DebugUtil;

Skill_铁壁::Skill_铁壁() {
    Trigger.Register(EM_TriggerTime::伤害结算前, this, &Skill_铁壁::伤害结算前);
}

void Skill_铁壁::伤害结算前(std::shared_ptr<Battle> battle, bool isAttacker) {
    // The side is taken from the unit this call is for and later places both the queued hit and
    // the effect.
    const bool isLeft = RuleSupport::IsLeft(*(isAttacker ? battle->attacker : battle->defender));
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    if (!battle->defender->IsAwakened && !Feature_Skill::RandomSkill(ID(), battle, isAttacker)) return;
    const SO_Skill& data = RuleSupport::SkillData(ID());
    Feature_Duel& duel = RuleSupport::Duel();
    // Damage 25 at 30 percent gives 7.5, rounded up to 8; with limits 10 and 20 it becomes 10, and
    // 15 damage is left.
    int reduction = RuleSupport::CeilToInt(static_cast<float>(duel.currentDamage) *
                                           static_cast<float>(data.modifier3.x) / 100.0f);
    if (reduction < data.modifier1.x)
        reduction = data.modifier1.x;
    else if (reduction > data.modifier2.x)
        reduction = data.modifier2.x;
    // The lower limit can exceed the damage: 3 damage with a reduction of 10 ends at 0, not at -7.
    duel.currentDamage = std::max(0, duel.currentDamage - reduction);
    // The text is built only when info logging is on; it shows the reduction before the stop at 0.
    if (DebugUtil::TakesInfo())
        DebugUtil::Log("触发铁壁, 减免 " + std::to_string(reduction) +
                       " 伤害, 最终伤害为: " + std::to_string(duel.currentDamage),
                   DebugUtil::浅绿);
    RuleSupport::Mark(*battle, ID());
    RuleSupport::QueueWhenHit(isLeft, ID());
    ShowEffect(isLeft, true);
}

}  // namespace Logic
