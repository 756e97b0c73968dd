/*
 * Plays a composed duel from first battle to last without any display, and feeds the rules' random
 * draws from a script or a seeded generator. While a ScriptedRandom lives it stands as the global
 * random source, so it should exist before the duel is composed if its draws are to count there.
 * Compose fills the duel and has its battle data calculated; Play then walks the battle queue,
 * firing the rule moments around each battle and attack, applying damage and weapon wear, and
 * returning a record of attacks and skipped battles.
 */
#include "support/DuelRunner.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Logic/RuleRandom.h"

namespace testing_support {

using namespace Marovane::Runtime;
using T = EM_TriggerTime;
using M = Feature_Message;

namespace {
// The source in place; a replaced one leaves the newer in place when it goes.
ScriptedRandom* active = nullptr;
}  // namespace

// Zero is replaced by 1 because xorshift maps zero to itself and would repeat it forever. The
// source captures this object's address, so the object must stay where it was built.
ScriptedRandom::ScriptedRandom(uint32_t seed) : state_(seed ? seed : 1) {
    active = this;
    Logic::RuleRandom::Source = [this](int min, int maxExclusive) { return Draw(min, maxExclusive); };
}

ScriptedRandom::~ScriptedRandom() {
    if (active != this) return;
    active = nullptr;
    Logic::RuleRandom::Source = nullptr;
}

// Reading the count resets it, so each call gives the draws made since the previous one.
int ScriptedRandom::TakeCount() {
    const int n = count_;
    count_ = 0;
    return n;
}

// Scripted values come first and are returned as they stand, without a range check. They count as
// draws but leave the generator's state alone, as does an empty range, which gives min.
int ScriptedRandom::Draw(int min, int maxExclusive) {
    ++count_;
    if (!script_.empty()) {
        const int v = script_.front();
        script_.pop_front();
        return v;
    }
    if (maxExclusive <= min) return min;
    // xorshift32: the same sequence for a seed on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // With seed 1 the first state is 270369, so Draw(0, 100) gives 69.
    return min + static_cast<int>(state_ % static_cast<uint32_t>(maxExclusive - min));
}

void DuelRunner::Compose(const std::shared_ptr<Role>& challenger, const std::shared_ptr<Role>& acceptor,
                         int distance) {
    duel_.challenger = challenger;
    duel_.acceptor = acceptor;
    duel_.leftRole = challenger;
    duel_.rightRole = acceptor;
    duel_.distance = distance;
    duel_.CalBattleData();
}

namespace {

// Skills, affixes, bonuses: the order of the moments around an attack.
void AroundAttack(T time, const std::shared_ptr<Battle>& b) {
    M::TriggerSkillInBattle(time, b, true);
    M::TriggerSkillInBattle(time, b, false);
    M::TriggerAffixInBattle(time, b, true);
    M::TriggerAffixInBattle(time, b, false);
    M::TriggerBonusInBattle(time, b, true);
    M::TriggerBonusInBattle(time, b, false);
}

// Affixes, bonuses, skills: the order of the moments around a battle.
void AroundBattle(T time, const std::shared_ptr<Battle>& b) {
    M::TriggerAffixInBattle(time, b, true);
    M::TriggerAffixInBattle(time, b, false);
    M::TriggerBonusInBattle(time, b, true);
    M::TriggerBonusInBattle(time, b, false);
    M::TriggerSkillInBattle(time, b, true);
    M::TriggerSkillInBattle(time, b, false);
}

// The weapon's null test must come before its durability is read.
bool Skipped(const Battle& b) {
    return b.defender->IsDead || b.attacker->IsDead || !b.attacker->DuelWeapon ||
           b.attacker->DuelWeapon->Durability <= 0 || !b.canAttack;
}

}  // namespace

DuelPlay DuelRunner::Play() {
    DuelPlay play;
    duel_.currentBattleIndex = -1;
    // The count goes up once per battle, skipped ones included, and once more after the last:
    // three battles take it from -1 to 3 if no rule changes it.
    duel_.GrayBattleCount(-1);
    // The queue is read at the current index every time: rules may reorder the battles still to come.
    while (duel_.currentBattleIndex + 1 < static_cast<int>(duel_.battleList.size())) {
        duel_.currentBattleIndex += 1;
        duel_.currentAttackIndex = -1;
        duel_.GrayBattleCount(duel_.GrayBattleCount() + 1);
        const std::shared_ptr<Battle> battle = duel_.CurrentBattle();
        // A rule at moment 23 may forbid this very battle (a stun clears canAttack).
        AroundBattle(T::战斗开始前, battle);
        if (Skipped(*battle)) {
            play.skipped.push_back(duel_.currentBattleIndex);
            // A skipped battle gets no closing moments.
            continue;
        }
        while (duel_.currentAttackIndex + 1 < static_cast<int>(battle->attackQualityList.size()) &&
               !battle->defender->IsDead) {
            duel_.currentAttackIndex += 1;
            AroundAttack(T::攻击开始前, battle);
            duel_.CalAttackResult();
            AroundAttack(T::伤害生成前, battle);
            duel_.CalSingleDamage();
            AroundAttack(T::伤害结算前, battle);

            // Read only after the last moment before settlement, so a rule's change to the damage
            // still counts.
            const int damage = duel_.currentDamage;
            battle->defender->UpdateHp(-damage, false);
            (battle->attacker == duel_.challenger ? duel_.challengerDamage : duel_.acceptorDamage) += damage;
            // A miss costs no durability. A weapon that breaks here does not end the battle's
            // remaining attacks, since Skipped is asked once per battle.
            if (duel_.CurrentHitState != EM_HitState::Miss && duel_.CurrentAttack() >= 100 &&
                battle->attacker->DuelWeapon && battle->attacker->DuelWeapon->Durability > 0)
                battle->attacker->UseItem(battle->attacker->DuelWeapon);
            play.attacks.push_back({duel_.currentBattleIndex, duel_.currentAttackIndex,
                                    battle->attacker->Name, battle->defender->Name, duel_.CurrentHitState,
                                    damage});

            // Runs even when this attack killed the defender; the loop ends afterwards.
            AroundAttack(T::攻击结束前, battle);
        }
        AroundBattle(T::战斗结束前, battle);
    }
    duel_.GrayBattleCount(duel_.GrayBattleCount() + 1);
    M::TriggerAffixInDuel(T::决斗结束前, duel_.duelChallenger);
    M::TriggerAffixInDuel(T::决斗结束前, duel_.duelAcceptor);
    M::TriggerBonusInDuel(T::决斗结束前, duel_.duelChallenger);
    M::TriggerBonusInDuel(T::决斗结束前, duel_.duelAcceptor);
    M::TriggerSkillInDuel(T::决斗结束前, duel_.duelChallenger);
    M::TriggerSkillInDuel(T::决斗结束前, duel_.duelAcceptor);
    return play;
}

}  // namespace testing_support
