/*
 * Lengthens the battle's list of attacks by one entry while the number of attacks is being worked
 * out.
 */
#include "Logic/Skills/Skill_二连击.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_二连击::Skill_二连击() {
    Trigger.Register(EM_TriggerTime::攻击次数, this, &Skill_二连击::每次战斗的攻击次数);
}

void Skill_二连击::每次战斗的攻击次数(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    // The awakened test comes first and short-circuits, so an awakened attacker gets the extra
    // attack without a roll.
    if (!battle->attacker->IsAwakened && !Feature_Skill::RandomSkill(ID(), battle, isAttacker)) return;
    battle->attackQualityList.push_back(RuleSupport::SkillData(ID()).modifier1.x);
    RuleSupport::Mark(*battle, ID());
}

}  // namespace Logic
