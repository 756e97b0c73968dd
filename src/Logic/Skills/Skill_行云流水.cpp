/*
 * Reorders the rest of the duel's battle queue so that the attacker's battles come first. One
 * handler clears the per-side flags before a duel, and the other tests and sets them as battles
 * start, which limits the skill to one use per side.
 */
#include "Logic/Skills/Skill_行云流水.h"

#include <algorithm>

#include "Data/Role/Role.h"
#include "Feature/Battle.h"
#include "Feature/Duel.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"
#include "engine/async/Waits.h"

namespace Logic {

using namespace Marovane::Runtime;

namespace {
bool Holds(const Role& unit, EM_Skill skill) {
    return std::find(unit.UsableSkills.begin(), unit.UsableSkills.end(), skill) != unit.UsableSkills.end();
}
}  // namespace

Skill_行云流水::Skill_行云流水() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Skill_行云流水::决斗开始前);
    Trigger.Register(EM_TriggerTime::战斗开始前, this, &Skill_行云流水::战斗开始前);
}

void Skill_行云流水::决斗开始前(std::shared_ptr<Duel> /*duel*/) {
    hadActive = {false, false};
}

void Skill_行云流水::战斗开始前(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!isAttacker || !battle->canAttack) return;
    // 连击封印 on either of the two units blocks the skill, even for an awakened attacker, and leaves
    // the flag unset.
    if (Holds(*battle->attacker, EM_Skill::连击封印) || Holds(*battle->defender, EM_Skill::连击封印)) return;
    const int index = RuleSupport::IsLeft(*battle->attacker) ? 0 : 1;
    if (hadActive[index]) return;
    if (battle->attacker->IsAwakened || Feature_Skill::RandomSkill(ID(), battle, true)) Active(index, battle);
}

void Skill_行云流水::Active(int index, const std::shared_ptr<Battle>& battle) {
    hadActive[index] = true;
    Feature_Duel& duel = RuleSupport::Duel();
    duel.CurrentBattle()->AppendText(ID());
    auto& queue = duel.battleList;
    // Starts at the current battle itself, not after it; that battle is the attacker's own, so it
    // keeps its place at the head.
    const auto from = queue.begin() + duel.currentBattleIndex;
    // The tail is copied before it is erased, because the queue is rebuilt from this copy. With A
    // and B as the sides, a tail of A1 B1 A2 B2 becomes A1 A2 B1 B2.
    cache.assign(from, queue.end());
    queue.erase(from, queue.end());
    const int attackerID = battle->attacker->ID;
    for (const auto& b : cache)
        if (b->attacker->ID == attackerID) {
            b->AppendIcon(ID());
            queue.push_back(b);
        }
    // A second pass over the same copy keeps the other side's battles in their former order and
    // loses none.
    for (const auto& b : cache)
        if (b->attacker->ID != attackerID) queue.push_back(b);
    // Not awaited, so the battle goes on during the delay; the task is static and uses no member
    // of the skill.
    RefreshLater().Forget();
}

engine::Task<void> Skill_行云流水::RefreshLater() {
    co_await engine::Delay(1.0);
    // Looked up after the wait, so the message service is tested as it is at that moment.
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::RefreshBattleList);
}

}  // namespace Logic
