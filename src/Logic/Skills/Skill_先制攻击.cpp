/*
 * Raises an awakened holder's attribute at refresh, and claims the start of the battle queue when
 * the duel's battles are ordered.
 */
#include "Logic/Skills/Skill_先制攻击.h"

#include <algorithm>

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Feature/Feature_Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_先制攻击::Skill_先制攻击() {
    Trigger.Register(EM_TriggerTime::常驻增益, this, &Skill_先制攻击::常驻增益);
    Trigger.Register(EM_TriggerTime::战斗序列排序, this, &Skill_先制攻击::战斗序列排序);
}

void Skill_先制攻击::常驻增益(std::shared_ptr<Role> unit) {
    if (unit->IsAwakened)
        unit->ModifierRoleAttribute(EM_RoleAttribute::敏捷, RuleSupport::SkillData(ID()).modifier1.x);
}

void Skill_先制攻击::战斗序列排序(std::shared_ptr<Duel> duel) {
    const Role& me = *duel->me;
    const std::vector<EM_Skill>& otherSkills = duel->other->UsableSkills;
    // The order stays as it is without a weapon, when both sides hold the skill, or when the
    // holder is the challenger.
    if (!me.DuelWeapon || std::find(otherSkills.begin(), otherSkills.end(), ID()) != otherSkills.end() ||
        RuleSupport::IsChallenger(me))
        return;
    RuleSupport::Duel().currentDuel = duel;
    // A negative count becomes 0 before it turns unsigned, where it would wrap to a huge value; a
    // count of 3 with 2 battles listed gives 2.
    const size_t run = std::min<size_t>(std::max(0, duel->continuousBattleCount), duel->myBattleList.size());
    for (size_t i = 0; i < run; ++i) RuleSupport::Mark(*duel->myBattleList[i], ID());
}

}  // namespace Logic
