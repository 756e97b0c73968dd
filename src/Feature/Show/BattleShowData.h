#pragma once
// The display bundle of one duel side: its unit and the widgets of its half of the duel page that
// the presentation animates. Copied by value; the widgets are weak handles, so a bundle outliving
// its page reads them as missing. The static part holds the hashes of the animator names used.
#include <memory>

#include "UI/Battle/Mono_ParticleEffect.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

class Role;
class UI_Duel_View;

struct BattleShowData {
    BattleShowData() = default;
    BattleShowData(std::shared_ptr<Role> role, const UI_Duel_View* view, bool isLeft);

    bool isLeft = false;
    std::shared_ptr<Role> role;
    engine::Ref<engine::Animator> skillTextAnimator;
    engine::Ref<engine::Text> skillTextMesh;
    engine::Ref<engine::Animator> hpTextAnimator;
    engine::Ref<engine::Text> hpTextMesh;
    engine::Ref<Mono_ParticleEffect> skillActiveEffect;
    engine::Ref<Mono_ParticleEffect> beHitEffect;

    // States of the main animator's first layer, unless said otherwise.
    static const int State_Idle;
    static const int State_Anime;
    static const int State_Run_Left;
    static const int State_Run_Right;
    static const int State_Hit_Left;
    static const int State_Hit_Right;
    static const int State_Critical_Left;
    static const int State_Critical_Right;
    static const int State_Miss_Left;
    static const int State_Miss_Right;
    static const int State_AttackOver_Left;
    static const int State_AttackOver_Right;
    // Parameters of the main animator: bools, except the three triggers at the end.
    static const int Param_Anime;
    static const int Param_SkillActive_Left;
    static const int Param_SkillActive_Right;
    static const int Param_Run;
    static const int Param_Hit;
    static const int Param_Critical;
    static const int Param_Miss;
    static const int Param_AttackOver;
    static const int Param_BattleOver;
    static const int Param_Dead_Left;
    static const int Param_Dead_Right;
    static const int Param_UI_Close;
    // The state of a side's skill-caption animator and of its HP-number animator.
    static const int State_SkillText;
    static const int State_HpText;
};

}  // namespace Marovane::Runtime
