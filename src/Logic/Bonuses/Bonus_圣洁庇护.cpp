/*
 * Raises magic defence at duel start from the layers held, which are read but not spent.
 */
#include "Logic/Bonuses/Bonus_圣洁庇护.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_圣洁庇护::Bonus_圣洁庇护() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Bonus_圣洁庇护::决斗开始前);
}

void Bonus_圣洁庇护::决斗开始前(std::shared_ptr<Duel> duel) {
    Role& me = *duel->me;
    // ID() is virtual, so for the awakened kind this same handler looks up that kind's own bonus.
    const std::shared_ptr<Marovane::Runtime::Bonus> bonus = me.GetBonusByID(ID());
    if (!bonus || bonus->GetTotalCount() <= 0) return;
    const int perLayer = RuleSupport::Scaled(RuleSupport::SkillData(EM_Skill::圣洁庇护).modifier1,
                                             ID() == EM_Bonus::圣洁庇护_觉醒);
    // With 5 per layer, sources holding 2 and 1 layers add 10 and 5, so 15 in all.
    for (const auto& [source, layers] : bonus->CountInfo())
        me.UpdateBattleAttribute(Role::EM_BattleAttribute::魔法防御力, layers * perLayer);
}

}  // namespace Logic
