#pragma once
// The duel feature: the duel between a challenger and an acceptor, composed at once before anything
// is shown (both sides' duel attributes, the rules at their hook moments, the battles of each side,
// their consecutive runs and attacks, merged into one queue), then resolved attack by attack as the
// presentation asks (hit, critical or miss, and the damage), and finished by the after-duel step
// (deaths on the map, drops, the after-duel skills). Main thread only.
#include <memory>
#include <vector>

#include "Feature/Battle.h"
#include "Feature/Duel.h"
#include "Feature/EM_HitState.h"
#include "Feature/Feature_Base.h"
#include "Feature/Feature_Data.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Role;
struct SO_BattleAnime;

class Feature_Duel : public Feature_Base {
public:
    // The queue takes at most this many turns; battles of a side still waiting after it are dropped.
    static constexpr int MAX_QUEUE_TURNS = 241;
    // The most battles a side's action points buy (logged when it bites): above what the content's
    // ranges allow a unit with its seeds, so it only stops a broken save or rule from making millions.
    static constexpr int MAX_BATTLE_COUNT = 999;

    // ---- composition
    // Composes the duel from challenger, acceptor, distance and the two duel weapons.
    void CalBattleData();
    void CalBattleCount(const std::shared_ptr<Duel>& duel);
    void CalContinuous(const std::shared_ptr<Duel>& duel);
    void CalAttackCount(const std::shared_ptr<Duel>& duel);
    void CalBattleQueue();

    // Battles of the queue already played; setting a value that is not 0 and not beyond the queue
    // tells the duel screen to grey them.
    int GrayBattleCount() const { return grayBattleCount; }
    void GrayBattleCount(int value);

    // ---- resolution (on the battle and attack the presentation is at)
    // Refused as an error (std::out_of_range) when the index lies outside the queue or the battle.
    const std::shared_ptr<Battle>& CurrentBattle() const;
    int CurrentAttack() const;
    void CalAttackResult();
    bool CheckHit();
    bool CheckCritical();
    void CalSingleDamage();

    // ---- after the duel
    engine::Task<void> DuelAfter();
    static Feature_Data::DeadRoleInfo GetDeadInfo(const Role& role);
    void ResetLastDuelRoleInfo();

    std::shared_ptr<Role> leftRole, rightRole;
    int distance = 0;
    std::shared_ptr<Role> challenger, acceptor;
    std::shared_ptr<Duel> duelChallenger, duelAcceptor;
    std::shared_ptr<SO_BattleAnime> leftBattleAnime, rightBattleAnime;
    std::vector<std::shared_ptr<Battle>> battleList;
    int challengerDamage = 0, acceptorDamage = 0;
    int grayBattleCount = 0;
    int currentBattleIndex = -1, currentAttackIndex = -1;
    EM_HitState CurrentHitState = EM_HitState::Hit;
    int currentDamage = 0;
    std::shared_ptr<Duel> currentDuel;

private:
    // The after-duel step of one unit's skills, in list order; a failing step is logged with the
    // unit and the skill and fails the whole step.
    static engine::Task<void> AfterDuelSkills(std::shared_ptr<Role> unit);
    // The death of a unit on the map and the hand-over of its drops to the other unit.
    static engine::Task<void> Defeat(std::shared_ptr<Role> dead, std::shared_ptr<Role> killer);
};

}  // namespace Marovane::Runtime
