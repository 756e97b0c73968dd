/*
 * Shows and hides the activation effect that matches a skill icon's border colour. Binding gathers
 * the particle effects below each colour's object, and the colour field then selects both the
 * object and its particle list. A one-shot show starts a timed task that hides the object again,
 * while a looping show sets the particles' loop flag and lasts until the hide method clears it.
 */
#include "UI/Battle/UI_Duel_Skill_View.h"

#include <stdexcept>

#include "UI/Battle/Mono_ParticleEffect.h"
#include "engine/async/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

namespace {

std::vector<Mono_ParticleEffect*> ParticlesBelow(engine::GameObject* g) {
    std::vector<Mono_ParticleEffect*> out;
    if (!g) return out;
    g->GetComponentsInChildren<Mono_ParticleEffect>(out, true);
    return out;
}

}  // namespace

void UI_Duel_Skill_View::BindWidgets() {
    Bind(边框图标, "边框图标");
    Bind(技能图标, "技能图标");
    Bind(觉醒图标, "觉醒图标");
    Bind(技能按钮, "技能按钮");
    BindObject(灰色技能, "灰色技能");
    BindObject(蓝色技能, "蓝色技能");
    BindObject(紫色技能, "紫色技能");
    BindObject(金色技能, "金色技能");
    // Has to follow the four BindObject calls, since each list is gathered below the object just
    // bound; a null object gives an empty list.
    灰色技能粒子 = ParticlesBelow(灰色技能);
    蓝色技能粒子 = ParticlesBelow(蓝色技能);
    紫色技能粒子 = ParticlesBelow(紫色技能);
    金色技能粒子 = ParticlesBelow(金色技能);
}

engine::GameObject* UI_Duel_Skill_View::GetSkillObject() const {
    switch (边框颜色) {
        case EM_SkillColor::灰色:
            return 灰色技能;
        case EM_SkillColor::蓝色:
            return 蓝色技能;
        case EM_SkillColor::紫色:
            return 紫色技能;
        case EM_SkillColor::金色:
            return 金色技能;
    }
    // Reached when the field holds a value with no case above, such as an integer cast to the
    // enum.
    throw std::out_of_range("未知颜色!");
}

const std::vector<Mono_ParticleEffect*>& UI_Duel_Skill_View::GetParticleSystem() const {
    switch (边框颜色) {
        case EM_SkillColor::灰色:
            return 灰色技能粒子;
        case EM_SkillColor::蓝色:
            return 蓝色技能粒子;
        case EM_SkillColor::紫色:
            return 紫色技能粒子;
        case EM_SkillColor::金色:
            return 金色技能粒子;
    }
    throw std::out_of_range("未知颜色!");
}

void UI_Duel_Skill_View::ShowSkillTriggerEffect(bool isDisplayOnce) {
    engine::GameObject* effect = GetSkillObject();
    // The active flag doubles as the "already playing" state, so a second trigger during a show is
    // ignored and starts no second timer.
    if (!effect || effect->activeSelf()) return;
    effect->SetActive(true);
    if (isDisplayOnce) {
        HideAfter(engine::Ref<UI_Duel_Skill_View>(this), effect).Forget();
        return;
    }
    for (Mono_ParticleEffect* p : GetParticleSystem()) p->loop = true;
}

engine::Task<void> UI_Duel_Skill_View::HideAfter(engine::Ref<UI_Duel_Skill_View> self,
                                                 engine::GameObject* effect) {
    co_await engine::Delay(ONCE_SECONDS);
    // The icon may have gone back to its pool or been destroyed with its page meanwhile.
    if (!self || self->GetSkillObject() != effect) co_return;
    effect->SetActive(false);
}

void UI_Duel_Skill_View::HideSkillTriggerLoopEffect() {
    engine::GameObject* effect = GetSkillObject();
    if (!effect || !effect->activeSelf()) return;
    effect->SetActive(false);
    // Resets the flag so that a later one-shot show of this colour does not start with looping
    // particles.
    for (Mono_ParticleEffect* p : GetParticleSystem()) p->loop = false;
}

}  // namespace Marovane::Runtime
