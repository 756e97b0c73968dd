/*
 * Supplies the test and the two switch actions that the conditional base class drives; both
 * actions run through one signed routine.
 */
#include "Logic/Skills/Skill_暴走.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_暴走::Skill_暴走() {
    RegisterConditionalSteps();
}

bool Skill_暴走::Condition() {
    if (self->IsAwakened) return true;
    // A maximum HP of 0 has no share of HP left to fall below half of.
    if (self->九维生命值上限 <= 0) return false;
    // Strictly below half: 50 of 100 fails and 49 passes. The casts matter, as integer division
    // would give 0 for any wounded unit.
    return static_cast<float>(self->Hp) / static_cast<float>(self->九维生命值上限) < 0.5f;
}

// Disable recomputes the amounts instead of remembering them, so it cancels Enable only if the
// awakened state and the skill data are the same at both calls.
void Skill_暴走::Modifier(bool isEnable) {
    const SO_Skill& data = RuleSupport::SkillData(ID());
    const int sign = isEnable ? 1 : -1;
    const bool awakened = self->IsAwakened;
    using A = Role::EM_BattleAttribute;
    self->UpdateBattleAttribute(A::命中率, sign * RuleSupport::Scaled(data.modifier1, awakened));
    self->UpdateBattleAttribute(A::必杀率, sign * RuleSupport::Scaled(data.modifier2, awakened));
    self->UpdateBattleAttribute(A::必杀伤害比例, sign * RuleSupport::Scaled(data.modifier3, awakened));
}

}  // namespace Logic
