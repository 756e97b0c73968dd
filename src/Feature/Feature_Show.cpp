/*
 * Wires the state machine that presents a duel and gives its states their shared queries and
 * effects. OnAdd fills the transition table; once Start enters a state, OnUpdate advances the
 * machine and the triggers choose the path. The queries read the current battle, attack index and
 * damage from Global::DUEL, so a composed duel with a current battle must exist before they are
 * called. PlayHpAnime also writes back to that duel: it changes the defender's HP and the damage
 * totals.
 */
#include "Feature/Feature_Show.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "Feature/Show/ShowStates_Attack.h"
#include "Feature/Show/ShowStates_End.h"
#include "Feature/Show/ShowStates_Opening.h"
#include "Feature/Show/ShowTriggers.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using namespace Show;

// Each line reads source state, trigger, target state. A duel of one battle with two hits runs
// BattleStart, SkillText, Run, AttackStart, Attack_Hit, AttackOver, then AttackStart, Attack_Hit
// and AttackOver again, then Back, BattleOver and DuelOver.
void Feature_Show::OnAdd() {
    FSM.AddMap<State_DuelStartAnime, Trigger_BattleAnime, State_BattleStart>();
    FSM.AddMap<State_BattleStart, Trigger_CantBattle, State_BattleStart>();
    // Leaves for the end of the duel directly: no attack has run in this battle, so Back and
    // BattleOver are passed over.
    FSM.AddMap<State_BattleStart, Trigger_Stun_Battle_Last, State_DuelOver>();
    FSM.AddMap<State_BattleStart, Trigger_Broken_Battle, State_BattleStart>();
    FSM.AddMap<State_BattleStart, Trigger_Broken_Battle_Last, State_DuelOver>();
    FSM.AddMap<State_BattleStart, Trigger_CanBattle, State_SkillText>();
    FSM.AddMap<State_SkillText, Trigger_SkillText, State_Run>();
    FSM.AddMap<State_Run, Trigger_Run, State_AttackStart>();
    FSM.AddMap<State_AttackStart, Trigger_Attack_Hit, State_Attack_Hit>();
    FSM.AddMap<State_AttackStart, Trigger_Attack_Miss, State_Attack_Miss>();
    FSM.AddMap<State_AttackStart, Trigger_Attack_Critical, State_Attack_Critical>();
    FSM.AddMap<State_Attack_Hit, Trigger_AttackOver, State_AttackOver>();
    FSM.AddMap<State_Attack_Miss, Trigger_AttackOver, State_AttackOver>();
    FSM.AddMap<State_Attack_Critical, Trigger_AttackOver, State_AttackOver>();
    FSM.AddMap<State_AttackOver, Trigger_CounterDead, State_Back>();
    FSM.AddMap<State_AttackOver, Trigger_Broken_Attack, State_Back>();
    FSM.AddMap<State_AttackOver, Trigger_BattleOver, State_Back>();
    // Further attacks of the same battle re-enter here, so the skill text and the run are not
    // repeated between them.
    FSM.AddMap<State_AttackOver, Trigger_CanNextAttack, State_AttackStart>();
    FSM.AddMap<State_Back, Trigger_Back, State_BattleOver>();
    FSM.AddMap<State_BattleOver, Trigger_CanNextBattle, State_BattleStart>();
    FSM.AddMap<State_BattleOver, Trigger_DuelOver, State_DuelOver>();
    // A battle start without a battle (an empty queue) or with its defender already fallen ends the
    // duel instead of waiting for a battle that cannot come.
    FSM.AddMap<State_BattleStart, Trigger_NoBattle, State_DuelOver>();
}

// Returns a copy, so changing the result does not alter the entry in showDataDic.
BattleShowData Feature_Show::DataOf(int roleID) const {
    auto it = showDataDic.find(roleID);
    if (it != showDataDic.end()) return it->second;
    DebugUtil::LogError("错误, 找不到单位 " + std::to_string(roleID) + " 的显示数据!", DebugUtil::红);
    return {};
}

BattleShowData Feature_Show::AttackerData() const {
    return DataOf(Global::DUEL->CurrentBattle()->attacker->ID);
}

BattleShowData Feature_Show::CounterData() const {
    return DataOf(Global::DUEL->CurrentBattle()->defender->ID);
}

// The index counts from 0: with three entries in attackQualityList, index 2 gives 2 + 1 == 3 and
// is the last attack.
bool Feature_Show::IsLastAttack() const {
    const int i = Global::DUEL->currentAttackIndex;
    const int n = static_cast<int>(Global::DUEL->CurrentBattle()->attackQualityList.size());
    if (i > n) {
        DebugUtil::LogError("错误, 攻击索引超出最大攻击次数!", DebugUtil::红);
        return false;
    }
    return i + 1 == n;
}

bool Feature_Show::IsLastBattle() const {
    const int i = Global::DUEL->currentBattleIndex;
    const int n = static_cast<int>(Global::DUEL->battleList.size());
    if (i > n) {
        DebugUtil::LogError("错误, 战斗索引超出最大战斗次数!", DebugUtil::红);
        return false;
    }
    return i + 1 == n;
}

// False while a different state is current, however far that one has played, so a caller may poll
// it before the awaited animation has begun.
bool Feature_Show::IsPlayOver_MainAnimator(int shortNameHash, float percent) const {
    engine::Animator* main = Main();
    // Without a main animator nothing is played, so nothing is waited for.
    if (!main) return true;
    const engine::AnimatorStateInfo info = main->GetCurrentAnimatorStateInfo(0);
    return info.shortNameHash == shortNameHash && info.normalizedTime >= percent;
}

// Adds the current damage to the side that dealt it, matched by unit ID; without a challenger it
// goes to the acceptor's total. PlayHpAnime already calls this, so calling it again for the same
// attack would count the damage twice.
void Feature_Show::TotalDamage() {
    Feature_Duel& duel = *Global::DUEL;
    const bool byChallenger = duel.challenger && duel.CurrentBattle()->attacker->ID == duel.challenger->ID;
    (byChallenger ? duel.challengerDamage : duel.acceptorDamage) += duel.currentDamage;
}

void Feature_Show::PlayHpAnime() {
    Feature_Duel& duel = *Global::DUEL;
    const BattleShowData counter = CounterData();
    // currentDamage is a positive amount and HP takes a signed change: 12 damage is passed as -12.
    // This runs before the bar message below, so a receiver sees the reduced HP.
    duel.CurrentBattle()->defender->UpdateHp(-duel.currentDamage, false);
    TotalDamage();
    engine::Animator* hpAnimator = counter.hpTextAnimator.get();
    if (hpAnimator && hpAnimator->gameObject()) hpAnimator->gameObject()->SetActive(true);
    engine::Text* text = counter.hpTextMesh.get();
    switch (duel.CurrentHitState) {
        case EM_HitState::Miss:
            if (text) {
                text->setText("miss");
                text->color = engine::Color{1, 1, 1, 1};
            }
            break;
        case EM_HitState::Hit:
        case EM_HitState::Critical:
            if (text) {
                text->setText(std::to_string(duel.currentDamage));
                // Yellow for a normal hit (235/255 green, 4/255 blue), red for a critical one.
                text->color = duel.CurrentHitState == EM_HitState::Hit
                                  ? engine::Color{1, 0.92156863f, 0.015686275f, 1}
                                  : engine::Color{1, 0, 0, 1};
            }
            // Sent for hits and criticals, not for a miss; isLeft tells the receiver which side's
            // bar to refresh.
            if (Feature_Message::MESSAGE)
                Feature_Message::MESSAGE->Send(EM_MessageID::UpdateBattleHpBar, counter.isLeft);
            break;
        default:
            throw std::out_of_range("CurrentHitState");
    }
    if (hpAnimator) hpAnimator->Play(BattleShowData::State_HpText, 0);
}

}  // namespace Marovane::Runtime
