/*
 * Raises four rates at duel start from the layers held. The per-layer values are worked out once
 * from the skill data, then applied for each source; the layers stay on the unit.
 */
#include "Logic/Bonuses/Bonus_统帅.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_统帅::Bonus_统帅() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Bonus_统帅::每次决斗开始前);
}

void Bonus_统帅::每次决斗开始前(std::shared_ptr<Duel> duel) {
    Role& me = *duel->me;
    const std::shared_ptr<Marovane::Runtime::Bonus> bonus = me.GetBonusByID(ID());
    if (!bonus || bonus->GetTotalCount() <= 0) return;
    const SO_Skill& skill = RuleSupport::SkillData(EM_Skill::统帅);
    // The subclass shares this handler, so the virtual ID() decides whether the awakened values
    // apply.
    const bool awakened = ID() == EM_Bonus::统帅_觉醒;
    using A = Role::EM_BattleAttribute;
    // Each attribute is paired with its own modifier, so the order of the pairs does not matter.
    const std::pair<A, int> perLayer[] = {{A::命中率, RuleSupport::Scaled(skill.modifier1, awakened)},
                                          {A::闪避率, RuleSupport::Scaled(skill.modifier2, awakened)},
                                          {A::必杀率, RuleSupport::Scaled(skill.modifier3, awakened)},
                                          {A::必杀闪避率, RuleSupport::Scaled(skill.modifier4, awakened)}};
    // At 10 hit rate per layer, sources with 2 and 1 layers add 20 and 10.
    for (const auto& [source, layers] : bonus->CountInfo())
        for (const auto& [attribute, value] : perLayer) me.UpdateBattleAttribute(attribute, layers * value);
}

}  // namespace Logic
