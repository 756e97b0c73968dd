/*
 * Fills the skill rule registry when the feature is added and answers the two questions a battle
 * skill asks before acting: whether the situation allows it and whether its roll succeeds. The
 * tests are independent; neither calls the other.
 */
#include "Feature/Feature_Skill.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "Logic/RuleRandom.h"

namespace Marovane::Runtime {

// Clearing first lets the feature be added again without old rules remaining beside the new ones.
void Feature_Skill::OnAdd() {
    DB.Clear();
    RegisterKinds();
}

void Feature_Skill::OnUpdate() {
    if (OnLogicUpdate.HasHandlers()) OnLogicUpdate.Raise();
}

bool Feature_Skill::CheckSkillActive(EM_Skill skillID, const std::shared_ptr<Battle>& battle,
                                     bool isAttacker) {
    const SO_Skill& s = *SO_Skill::DB().At(skillID);
    if (isAttacker && !s.attacker) return false;
    if (!isAttacker && !s.counter) return false;
    const Feature_Duel& duel = *Global::DUEL;
    switch (duel.CurrentHitState) {
        case EM_HitState::Critical:
            if (!s.critical) return false;
            break;
        case EM_HitState::Hit:
            if (!s.hit) return false;
            break;
        case EM_HitState::Miss:
            if (!s.miss) return false;
            break;
    }
    // Distance 1 or less asks for the melee flag, 2 or more for the ranged one.
    if (duel.distance <= 1 ? !s.meleeAttack : !s.rangedAttack) return false;
    // Looks at the battle's attacker even when the holder is the defender, so a defender's skill
    // is filtered by the attack it receives.
    if (battle->attacker->IsMagicAttack ? !s.magicAttack : !s.physicalAttack) return false;
    return true;
}

bool Feature_Skill::RandomSkill(EM_Skill skillID, const std::shared_ptr<Battle>& battle, bool isAttacker) {
    // Drawn before the rates are read, so every call uses up one random number, even when the sum
    // already decides the result.
    const int draw = Logic::RuleRandom::Range(0, 100);
    const Role& holder = *(isAttacker ? battle->attacker : battle->defender);
    // Both terms are small rates; the sum is taken wide so an absurd value cannot overflow.
    return static_cast<long long>(draw) <=
           static_cast<long long>(holder.技能发动率) + SO_Skill::DB().At(skillID)->probability;
}

}  // namespace Marovane::Runtime
