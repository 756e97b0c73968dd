#include "UI/View/UI_Role_View.h"

#include <stdexcept>

#include "Data/Role/Role.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

void UI_Role_View::Awake() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    roleTransform = self;
    actionOverSpriteRenderer = self->Find("ActionOver");
    hpBar = self->Find("HpBar");
    if (engine::GameObject* sprite = self->Find("Sprite")) {
        spriteRenderer = sprite->GetComponent<engine::SpriteRenderer>();
        animator = sprite->GetComponent<engine::Animator>();
    }
}

void UI_Role_View::ApplyAnimatorOverride() {
    if (!animator || roleAnimatorOverride.empty() || !engine::Runtime::HasCurrent()) return;
    engine::Runtime& rt = engine::Runtime::Current();
    if (!rt.assets().Has(roleAnimatorOverride)) return;
    animator->SetController(rt.animations().LoadController(roleAnimatorOverride));
}

void UI_Role_View::InitHpBar(EM_Faction faction, bool tempRole) {
    switch (faction) {
        case EM_Faction::玩家:
            hpBarLook = tempRole ? "hpbar_temp" : "hpbar_player";
            break;
        case EM_Faction::友方:
            hpBarLook = "hpbar_friend";
            break;
        case EM_Faction::敌人:
            hpBarLook = "hpbar_enemy";
            break;
        case EM_Faction::中立:
            hpBarLook = "hpbar_neutral";
            break;
        default:
            throw std::out_of_range("faction");
    }
}

void UI_Role_View::RefreshHpBar(bool isAnime, int changeValue, const std::function<void()>& afterAction) {
    if (owner) {
        hpBarMax = owner->九维生命值上限;
        hpBarValue = owner->Hp;
    }
    lastChangeValue = changeValue;
    lastChangeAnimated = isAnime && changeValue != 0;
    if (afterAction) afterAction();
}

void UI_Role_View::PlayEffectHealing() {
    // The effect has no picture of its own yet; a restart is counted, so what a player would see once
    // it has one is already decided here.
    ++healingEffectStarts;
}

}  // namespace Marovane::Runtime
