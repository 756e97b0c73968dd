/*
 * Converts the side's run of consecutive battles into extra battles appended to its list, and
 * keeps the number earned as bonus layers.
 */
#include "Logic/Skills/Skill_幻影追击.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"
#include "Utility/Runtime/MathUtil.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_幻影追击::Skill_幻影追击() {
    Trigger.Register(EM_TriggerTime::连续战斗次数后, this, &Skill_幻影追击::幻影追击);
}

void Skill_幻影追击::幻影追击(std::shared_ptr<Duel> duel) {
    const std::shared_ptr<Role>& me = duel->me;
    const EM_Bonus kind = RuleSupport::KindFor(EM_Bonus::幻影追击, me->IsAwakened);
    const std::shared_ptr<Marovane::Runtime::Bonus> bonus = RuleSupport::EnsureBonus(*me, kind, me);
    // Fixed before the loop appends anything: 6 consecutive battles with m1.x 3 give n = 2, so 2
    // more battles, or 4 when awakened.
    const int n = Ostrel::Utility::MathUtil::Divide(duel->continuousBattleCount,
                                                    RuleSupport::SkillData(ID()).modifier1.x);
    if (n < 1) return;
    for (int i = 0; i < n; ++i) {
        RuleSupport::Mark(*duel->AppendBattle(), ID());
        if (me->IsAwakened) RuleSupport::Mark(*duel->AppendBattle(), ID());
    }
    // Stores n and not the battles added, so the awakened case with 4 battles still keeps 2
    // layers; SetCount replaces the former count.
    bonus->SetCount(me, n);
}

}  // namespace Logic
