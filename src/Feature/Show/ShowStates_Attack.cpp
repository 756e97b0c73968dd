/*
 * Plays one attack as a chain of states: the attack start computes the result on entry, a result
 * state shows it, and the attack end closes it before the next attack or the return to idle. The
 * playing states raise a bool on the main animator, poll the animator in OnState, lower the bool
 * when their part is over and report through isPlayOver, which the triggers read.
 */
#include "Feature/Show/ShowStates_Attack.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_BattleAnime.h"
#include "DataBase/SO_Config.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "UI/Battle/Mono_ParticleEffect.h"

namespace Marovane::Runtime::Show {

using D = BattleShowData;
using T = EM_TriggerTime;

// ---------------------------------------------------------------- attack start

engine::Task<void> State_AttackStart::OnEnterAsync() {
    // State_BattleStart leaves the index at -1, so the first attack of a battle gets 0.
    Feature_Duel& duel = Duel();
    duel.currentAttackIndex += 1;
    // The order matters: hooks of the first moment run before the hit result is computed, those of
    // the second before the damage is calculated, those of the third before it is applied.
    FireAroundAttack(T::攻击开始前);
    duel.CalAttackResult();
    FireAroundAttack(T::伤害生成前);
    duel.CalSingleDamage();
    FireAroundAttack(T::伤害结算前);
    co_return;
}

// ---------------------------------------------------------------- hit, miss, critical

State_Attack_Hit::State_Attack_Hit(Ostrel::Utility::ClassId id)
    : State_AttackResult(std::move(id), {D::Param_Hit, D::State_Hit_Left, D::State_Hit_Right, true}) {}
State_Attack_Miss::State_Attack_Miss(Ostrel::Utility::ClassId id)
    : State_AttackResult(std::move(id), {D::Param_Miss, D::State_Miss_Left, D::State_Miss_Right, false}) {}
State_Attack_Critical::State_Attack_Critical(Ostrel::Utility::ClassId id)
    : State_AttackResult(std::move(id),
                         {D::Param_Critical, D::State_Critical_Left, D::State_Critical_Right, true}) {}

engine::Task<void> State_AttackResult::OnEnterAsync() {
    isPlayOver = false;
    playHpAnime = false;
    SetBool(look_.param, true);
    co_return;
}

void State_AttackResult::OnState() {
    if (isPlayOver) return;
    Feature_Show& show = Show();
    Feature_Duel& duel = Duel();
    const BattleShowData attacker = show.AttackerData();
    // Without a main animator the attack is at its end at once.
    float time = 1e9f;
    if (engine::Animator* main = show.Main()) {
        const engine::AnimatorStateInfo info = main->GetCurrentAnimatorStateInfo(0);
        // While the animator is still in another state, normalizedTime belongs to that state's
        // clip and could set off the blow too early.
        if (info.shortNameHash != (attacker.isLeft ? look_.stateLeft : look_.stateRight)) return;
        time = info.normalizedTime;
    }
    const float hpMoment = SO_Config::CONFIG ? SO_Config::CONFIG->HP_ANIME_PLAY_TIME : 0.0f;
    // Frames seldom fall on the exact moment, hence >= with a flag: for a moment of 0.4, frames at
    // 0.38 and 0.43 play the HP step at 0.43 and not again. A miss runs this step too, without
    // particles and weapon wear.
    if (time >= hpMoment && !playHpAnime) {
        if (look_.strikes) {
            if (Mono_ParticleEffect* effect = show.CounterData().beHitEffect.get()) effect->Play();
            const std::shared_ptr<Role> a = duel.CurrentBattle()->attacker;
            if (duel.CurrentAttack() >= 100 && a->DuelWeapon) a->UseItem(a->DuelWeapon);
        }
        playHpAnime = true;
        show.PlayHpAnime();
    }
    const auto& anime = attacker.isLeft ? duel.leftBattleAnime : duel.rightBattleAnime;
    const float overTime = anime ? anime->animeOverTime : 0.85f;
    // Checked after the HP step, so one late frame, or a missing main animator, does both in order
    // within a single call.
    if (time >= overTime) {
        isPlayOver = true;
        SetBool(look_.param, false);
    }
}

// ---------------------------------------------------------------- attack end

engine::Task<void> State_AttackOver::OnEnterAsync() {
    isPlayOver = false;
    stateHash = Show().AttackerData().isLeft ? D::State_AttackOver_Left : D::State_AttackOver_Right;
    SetBool(D::Param_AttackOver, true);
    if (const auto& effect = UI_Duel_Controller::DuelEffect) {
        effect->whenHitEffectsLeft.clear();
        effect->whenHitEffectsRight.clear();
    }
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::UpdateBattleInfo);
    co_return;
}

void State_AttackOver::OnState() {
    isPlayOver = Show().IsPlayOver_MainAnimator(stateHash, 0.85f);
    if (isPlayOver) SetBool(D::Param_AttackOver, false);
}

engine::Task<void> State_AttackOver::OnExitAsync() {
    // Fired on leaving, while currentAttackIndex still names the finished attack;
    // State_AttackStart raises it.
    FireAroundAttack(T::攻击结束前);
    co_return;
}

// ---------------------------------------------------------------- back to idle

engine::Task<void> State_Back::OnEnterAsync() {
    isPlayOver = false;
    SetBool(D::Param_BattleOver, true);
    co_return;
}

void State_Back::OnState() {
    engine::Animator* main = Show().Main();
    // Without a main animator there is no idle state to wait for, and the way back is over at
    // once.
    if (main && main->GetCurrentAnimatorStateInfo(0).shortNameHash != D::State_Idle) return;
    isPlayOver = true;
    SetBool(D::Param_BattleOver, false);
}

}  // namespace Marovane::Runtime::Show
