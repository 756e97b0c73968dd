/*
 * Holds one tag and tests it against the opponent's job, both for the duel trigger and for outside
 * callers of IsCounter.
 */
#include "Logic/Affixes/CounterAffix.h"

#include <algorithm>

#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "Feature/Duel.h"

namespace Logic {

using namespace Marovane::Runtime;

CounterAffix::CounterAffix(EM_JobTag tag) : tag_(tag) {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &CounterAffix::决斗开始前);
}

bool CounterAffix::IsCounter(const std::shared_ptr<Role>& target) const {
    // A missing target or job counts as not countered, so callers may pass null.
    if (!target || !target->Job) return false;
    const auto& tags = target->Job->jobTypeList;
    return std::find(tags.begin(), tags.end(), tag_) != tags.end();
}

void CounterAffix::决斗开始前(std::shared_ptr<Duel> duel) {
    if (!IsCounter(duel->other)) return;
    // Power is a flat amount, the same for both attacks.
    duel->me->UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, Power());
    duel->me->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, Power());
}

}  // namespace Logic
