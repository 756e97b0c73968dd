/*
 * Raises two battle attributes of the duel's own side once, before the duel starts.
 */
#include "Logic/Skills/Skill_必杀.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_必杀::Skill_必杀() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Skill_必杀::必杀);
}

void Skill_必杀::必杀(std::shared_ptr<Duel> duel) {
    Role& me = *duel->me;
    if (!me.DuelWeapon) return;
    const SO_Skill& data = RuleSupport::SkillData(ID());
    // Scaled takes x of the pair and multiplies it by y for an awakened unit: (15, 2) gives 15, or
    // 30 when awakened.
    me.UpdateBattleAttribute(Role::EM_BattleAttribute::必杀率,
                             RuleSupport::Scaled(data.modifier1, me.IsAwakened));
    me.UpdateBattleAttribute(Role::EM_BattleAttribute::必杀伤害比例,
                             RuleSupport::Scaled(data.modifier2, me.IsAwakened));
}

}  // namespace Logic
