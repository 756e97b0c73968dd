/*
 * Gives the layers once per duel through two triggers that share hadActive: the one before duel
 * setup clears it, and the one before a battle sets it after the layers are given.
 */
#include "Logic/Skills/Skill_贯通.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "Feature/Battle.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_贯通::Skill_贯通() {
    Trigger.Register(EM_TriggerTime::决斗初始化前, this, &Skill_贯通::初始化前);
    Trigger.Register(EM_TriggerTime::战斗开始前, this, &Skill_贯通::贯通);
}

void Skill_贯通::初始化前() {
    hadActive = false;
}

void Skill_贯通::贯通(std::shared_ptr<Battle> battle, bool isAttacker) {
    const std::shared_ptr<Role>& attacker = battle->attacker;
    // A battle that fails these tests leaves hadActive unset, so a later battle of the same duel
    // can still give the charge.
    if (!isAttacker || hadActive || !RuleSupport::IsChallenger(*attacker) || !attacker->DuelWeapon ||
        attacker->HadMoveCellCount <= 0)
        return;
    const EM_Bonus kind = RuleSupport::KindFor(EM_Bonus::贯通, attacker->IsAwakened);
    // With a moveStep of 5 and 2 cells walked, an awakened attacker gets 5 layers and any other
    // gets 2.
    const int layers =
        attacker->IsAwakened ? (attacker->Job ? attacker->Job->moveStep : 0) : attacker->HadMoveCellCount;
    RuleSupport::EnsureBonus(*attacker, kind, attacker)->SetCount(attacker, layers);
    RuleSupport::Mark(*battle, ID());
    hadActive = true;
}

}  // namespace Logic
