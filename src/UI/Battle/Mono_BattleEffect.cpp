/*
 * Plays the animation and sound that belong to a skill, on the left or right side. The Play_
 * methods work through the queued skills of one side and moment, and PlayEffect looks each one up
 * in that side's effect list.
 */
#include "UI/Battle/Mono_BattleEffect.h"

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

void Mono_BattleEffect::PlayEffect(const std::vector<BattleEffectData>& list, EM_Skill skill) {
    for (const BattleEffectData& e : list) {
        // The first entry for the skill wins, and a skill without an entry plays nothing.
        if (e.effectID != skill) continue;
        if (engine::Animator* animator = e.effectAnimator.get()) {
            animator->setEnabled(true);
            animator->Play(e.stateName, 0);
        }
        if (Global::AUDIO && !e.audioName.empty()) Global::AUDIO->PlaySound(e.audioName);
        return;
    }
}

void Mono_BattleEffect::PlayEffectLeft(EM_Skill skill) {
    PlayEffect(effectLeft, skill);
}

void Mono_BattleEffect::PlayEffectRight(EM_Skill skill) {
    PlayEffect(effectRight, skill);
}

void Mono_BattleEffect::Play_BeforeBattle_Left() {
    // Loops over a copy, so an append to the queue during playback cannot break the iteration. The
    // queue is then emptied, so an effect plays for one battle start.
    for (EM_Skill s : std::vector<EM_Skill>(beforeBattleEffectsLeft)) PlayEffectLeft(s);
    beforeBattleEffectsLeft.clear();
}

void Mono_BattleEffect::Play_BeforeBattle_Right() {
    for (EM_Skill s : std::vector<EM_Skill>(beforeBattleEffectsRight)) PlayEffectRight(s);
    beforeBattleEffectsRight.clear();
}

void Mono_BattleEffect::Play_WhenHit_Left() {
    // This queue is not emptied here: a second landing event plays it again until ClearQueues
    // runs.
    for (EM_Skill s : std::vector<EM_Skill>(whenHitEffectsLeft)) PlayEffectLeft(s);
}

void Mono_BattleEffect::Play_WhenHit_Right() {
    for (EM_Skill s : std::vector<EM_Skill>(whenHitEffectsRight)) PlayEffectRight(s);
}

void Mono_BattleEffect::ClearQueues() {
    beforeBattleEffectsLeft.clear();
    beforeBattleEffectsRight.clear();
    whenHitEffectsLeft.clear();
    whenHitEffectsRight.clear();
}

}  // namespace Marovane::Runtime
