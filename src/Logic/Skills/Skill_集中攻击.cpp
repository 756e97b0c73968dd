/*
 * Appends extra battles to the duel when its battle count is worked out, and marks each one with
 * this skill.
 */
#include "Logic/Skills/Skill_集中攻击.h"

#include "Data/Role/Role.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_集中攻击::Skill_集中攻击() {
    Trigger.Register(EM_TriggerTime::战斗次数, this, &Skill_集中攻击::集中攻击);
}

void Skill_集中攻击::集中攻击(std::shared_ptr<Duel> duel) {
    const Role& me = *duel->me;
    // Compares positions, not steps: a unit standing on the cell where its turn began passes.
    if (!(me.CellPosCurrent == me.CellPosOnTurnBegin) || !duel->isChallenger) return;
    const int extra = me.IsAwakened ? 2 : 1;
    for (int i = 0; i < extra; ++i) RuleSupport::Mark(*duel->AppendBattle(), ID());
}

}  // namespace Logic
