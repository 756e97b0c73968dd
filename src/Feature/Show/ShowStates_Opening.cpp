/*
 * Carries a duel from its opening animation through the start of each battle, the skill captions
 * and the run-up. On entry a state resets its flags and starts its animation; OnState or a tween
 * callback later sets isPlayOver, which the triggers read to move on. The duel opening puts the
 * battle index at -1 and each battle start raises it, so the opening must come first.
 */
#include "Feature/Show/ShowStates_Opening.h"

#include "Data/Role/Robot.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "UI/Battle/Mono_ParticleEffect.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime::Show {

using D = BattleShowData;

namespace {

// A computer unit that may change its mode leaves hold for charge once a duel with it opens.
void HoldToCharge(const std::shared_ptr<Role>& unit) {
    // The cast yields null for an empty pointer and for a unit that is no Robot, so both are left
    // alone.
    auto* robot = dynamic_cast<Robot*>(unit.get());
    if (!robot || !robot->AutoChangeMode) return;
    if (robot->MainRobotActionType == EM_RobotActionType::固守)
        robot->MainRobotActionType = EM_RobotActionType::冲锋;
    if (robot->SubRobotActionType == EM_RobotActionType::固守)
        robot->SubRobotActionType = EM_RobotActionType::冲锋;
}

void SetActive(engine::Component* c, bool active) {
    if (c && c->gameObject()) c->gameObject()->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------- duel opening

engine::Task<void> State_DuelStartAnime::OnEnterAsync() {
    isInGameEvent = false;
    isPlayOver = false;
    Show().isGameEventOver = false;
    Duel().currentBattleIndex = -1;
    Duel().GrayBattleCount(-1);
    // Flags and indices are reset before this wait, so nothing of the previous duel is left to
    // read while it is suspended.
    co_await engine::NextFrame();
    SetBool(D::Param_Anime, true);
    HoldToCharge(Duel().challenger);
    HoldToCharge(Duel().acceptor);
}

void State_DuelStartAnime::OnState() {
    Step(this).Forget();
}

engine::Task<void> State_DuelStartAnime::Step(State_DuelStartAnime* self) {
    if (!self->isPlayOver) {
        if (Show().IsPlayOver_MainAnimator(D::State_Anime, 1.0f)) {
            SetBool(D::Param_Anime, false);
            self->isPlayOver = true;
        }
    }
    // isInGameEvent lets the events start once, although OnState launches a new Step on each call:
    // the Step that starts them waits for them while later ones return here.
    if (!self->isPlayOver || self->isInGameEvent) co_return;
    self->isInGameEvent = true;
    if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::决斗开始时);
    // Whatever the events did (a win or a loss included), their run is over: the duel goes on.
    if (Global::SHOW) Global::SHOW->isGameEventOver = true;
}

// ---------------------------------------------------------------- battle start

engine::Task<void> State_BattleStart::OnEnterAsync() {
    isPlayOver = false;
    Feature_Duel& duel = Duel();
    const int g = duel.grayBattleCount;
    duel.currentBattleIndex += 1;
    duel.currentAttackIndex = -1;
    duel.GrayBattleCount(g + 1);
    // With two battles queued, the third entry reaches index 2, equal to the size, and sets
    // noBattle. The return below then keeps CurrentBattle() from being asked for a battle that is
    // not there; isPlayOver stays false and Trigger_NoBattle goes by noBattle instead.
    noBattle =
        duel.currentBattleIndex < 0 || duel.currentBattleIndex >= static_cast<int>(duel.battleList.size());
    if (noBattle) co_return;

    const BattleShowData attacker = Show().AttackerData();
    // The end of the slide is what marks this state as over; without a root the callback runs at
    // once.
    SlideBattleRoot(attacker.isLeft ? 80.0f : -80.0f, [this] { isPlayOver = true; });
    if (const auto& effect = UI_Duel_Controller::DuelEffect) {
        if (duel.leftRole && duel.CurrentBattle()->attacker->ID == duel.leftRole->ID)
            effect->Play_BeforeBattle_Left();
        else
            effect->Play_BeforeBattle_Right();
    }
    FireAroundBattle(EM_TriggerTime::战斗开始前);
}

// ---------------------------------------------------------------- skill captions

engine::Task<void> State_SkillText::OnEnterAsync() {
    // Kept until exit, so the caption object and the bool switched on here are the ones switched
    // off there.
    attackerData = Show().AttackerData();
    skillTextIndex = 0;
    isPlaying = false;
    isPlayOver = false;
    paramHash = attackerData.isLeft ? D::Param_SkillActive_Left : D::Param_SkillActive_Right;
    SetActive(attackerData.skillTextAnimator.get(), true);
    SetBool(paramHash, true);
    co_return;
}

void State_SkillText::OnState() {
    // Alternates between starting a caption and waiting for its clip. With two skills the first
    // call shows caption 0 and moves the index to 1; the clip's end clears isPlaying, the next
    // call shows caption 1, and its end finds index 2 equal to the size and sets isPlayOver.
    if (isPlayOver) return;
    if (!isPlaying) {
        NextCaption();
        return;
    }
    engine::Animator* caption = attackerData.skillTextAnimator.get();
    if (caption && caption->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) return;
    const auto& list = Duel().CurrentBattle()->textList;
    if (skillTextIndex < static_cast<int>(list.size()))
        isPlaying = false;
    else
        isPlayOver = true;
}

void State_SkillText::NextCaption() {
    const auto& list = Duel().CurrentBattle()->textList;
    // Reached on the first call when the battle has no captions, so the state ends without showing
    // one.
    if (skillTextIndex >= static_cast<int>(list.size())) {
        isPlayOver = true;
        return;
    }
    const EM_Skill s = list[static_cast<size_t>(skillTextIndex)];
    const std::shared_ptr<SO_Skill>& data = SO_Skill::DB().At(s);
    if (data->effectTriggerTime == EM_EffectTriggerTime::决斗前_跟随文本)
        Feature_Skill::DB.At(s)->技能特效_决斗前_跟随文本(attackerData.isLeft);
    if (Mono_ParticleEffect* effect = attackerData.skillActiveEffect.get()) effect->Play();
    if (Global::AUDIO && SO_Config::CONFIG) Global::AUDIO->PlaySound(SO_Config::CONFIG->soundSkillActive);
    if (engine::Text* text = attackerData.skillTextMesh.get()) text->setText(data->displayName);
    if (engine::Animator* caption = attackerData.skillTextAnimator.get())
        caption->Play(D::State_SkillText, 0);
    isPlaying = true;
    skillTextIndex += 1;
}

engine::Task<void> State_SkillText::OnExitAsync() {
    isPlaying = false;
    SetActive(attackerData.skillTextAnimator.get(), false);
    SetBool(paramHash, false);
    co_return;
}

// ---------------------------------------------------------------- run-up

engine::Task<void> State_Run::OnEnterAsync() {
    attackerData = Show().AttackerData();
    isPlayOver = false;
    stateHash = attackerData.isLeft ? D::State_Run_Left : D::State_Run_Right;
    SetBool(D::Param_Run, true);
    // Undoes the battle start's shift towards the attacker; no callback, since the animator's
    // progress ends this state.
    SlideBattleRoot(0.0f, nullptr);
    co_return;
}

void State_Run::OnState() {
    isPlayOver = Show().IsPlayOver_MainAnimator(stateHash, 0.85f);
    if (isPlayOver) SetBool(D::Param_Run, false);
}

}  // namespace Marovane::Runtime::Show
