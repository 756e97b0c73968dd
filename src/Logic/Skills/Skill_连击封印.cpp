/*
 * Forces the battle count of both duel sides to 1 while the battle queue is being sorted, and
 * separately raises an attribute of an awakened holder through the standing-bonus trigger.
 */
#include "Logic/Skills/Skill_连击封印.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Feature/Feature_Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_连击封印::Skill_连击封印() {
    Trigger.Register(EM_TriggerTime::常驻增益, this, &Skill_连击封印::常驻增益);
    Trigger.Register(EM_TriggerTime::战斗序列排序, this, &Skill_连击封印::战斗序列排序);
}

void Skill_连击封印::常驻增益(std::shared_ptr<Role> unit) {
    if (unit->IsAwakened)
        unit->ModifierRoleAttribute(EM_RoleAttribute::技巧, RuleSupport::SkillData(ID()).modifier1.x);
}

void Skill_连击封印::战斗序列排序(std::shared_ptr<Duel> /*duel*/) {
    // The sides are read from the shared duel feature, not from the argument; 1 replaces whatever
    // count was there before.
    Feature_Duel& duel = RuleSupport::Duel();
    if (duel.duelChallenger) duel.duelChallenger->continuousBattleCount = 1;
    if (duel.duelAcceptor) duel.duelAcceptor->continuousBattleCount = 1;
}

}  // namespace Logic
