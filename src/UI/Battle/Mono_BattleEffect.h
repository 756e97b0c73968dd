#pragma once
// The duel page's battle-effect player: per side, the effects it can show (an animator state and a
// sound per skill) and the queues of skills whose effects wait for the side's next battle start or
// play when a hit lands on that side. Rules append to the queues; the presentation plays and empties
// them. The operation names are those the battle clips call.
#include <string>
#include <vector>

#include "Data/Enum/EM_Skill.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace Marovane::Runtime {

class Mono_BattleEffect {
public:
    struct BattleEffectData {
        EM_Skill effectID{};
        engine::Ref<engine::Animator> effectAnimator;
        std::string stateName;
        std::string audioName;
    };

    // The first effect of the side for the skill: its animator enabled and played from the start,
    // its sound played once. Nothing without one.
    void PlayEffectLeft(EM_Skill skill);
    void PlayEffectRight(EM_Skill skill);
    // Each queued skill in order, then the queue is emptied.
    void Play_BeforeBattle_Left();
    void Play_BeforeBattle_Right();
    // Each queued skill in order; the queue stays (the attack end empties it).
    void Play_WhenHit_Left();
    void Play_WhenHit_Right();
    // All four queues emptied.
    void ClearQueues();

    std::vector<BattleEffectData> effectLeft;
    std::vector<BattleEffectData> effectRight;
    std::vector<EM_Skill> beforeBattleEffectsLeft;
    std::vector<EM_Skill> beforeBattleEffectsRight;
    std::vector<EM_Skill> whenHitEffectsLeft;
    std::vector<EM_Skill> whenHitEffectsRight;

private:
    static void PlayEffect(const std::vector<BattleEffectData>& list, EM_Skill skill);
};

}  // namespace Marovane::Runtime
