/*
 * Lengthens the attacker's list of attacks when the attack count of a battle is worked out. Each
 * entry of attackQualityList stands for one attack and holds its strength, so adding attacks means
 * appending entries.
 */
#include "Logic/Skills/Skill_连舞.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_连舞::Skill_连舞() {
    Trigger.Register(EM_TriggerTime::攻击次数, this, &Skill_连舞::每次战斗的攻击次数);
}

void Skill_连舞::每次战斗的攻击次数(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    const SO_Skill& data = RuleSupport::SkillData(ID());
    int count = 0;
    if (battle->attacker->IsAwakened) {
        count = data.modifier2.x;
    } else {
        // Rolled for attackers that are not awakened; a failed roll leaves the list as it was.
        if (!Feature_Skill::RandomSkill(ID(), battle, isAttacker)) return;
        // m1.x to m2.x inclusive; a minimum not below the maximum is the count itself.
        count = data.modifier1.x >= data.modifier2.x
                    ? data.modifier1.x
                    : RuleSupport::RandomBetween(data.modifier1.x, data.modifier2.x + 1);
    }
    // With a count of 2 and m3.x = 60, two entries of 60 are appended behind the existing ones.
    for (int i = 0; i < count; ++i) battle->attackQualityList.push_back(data.modifier3.x);
    RuleSupport::Mark(*battle, ID());
}

}  // namespace Logic
