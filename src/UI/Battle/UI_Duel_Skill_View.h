#pragma once
// A skill icon of a duel side panel: the skill, its border colour, border, icon, awakened mark, the
// button (disabled on the duel page) and one activation effect per border colour, each with its
// particle effects (the effects found below the colour's object). The pool's hooks do nothing.
#include <memory>
#include <vector>

#include "Data/Enum/EM_Skill.h"
#include "Data/Enum/EM_SkillColor.h"
#include "UI/Base/UIBaseView.h"
#include "Utility/Runtime/Pool/IPoolSceneObject.h"
#include "engine/async/Task.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Mono_ParticleEffect;

class UI_Duel_Skill_View : public Ostrel::UI::UIBaseView, public Ostrel::Utility::IPoolSceneObject {
public:
    static constexpr double ONCE_SECONDS = 1.2;

    EM_Skill skillID{};
    EM_SkillColor 边框颜色 = EM_SkillColor::灰色;
    engine::UiImage* 边框图标 = nullptr;
    engine::UiImage* 技能图标 = nullptr;
    engine::UiImage* 觉醒图标 = nullptr;
    engine::Button* 技能按钮 = nullptr;
    engine::GameObject* 灰色技能 = nullptr;
    engine::GameObject* 蓝色技能 = nullptr;
    engine::GameObject* 紫色技能 = nullptr;
    engine::GameObject* 金色技能 = nullptr;
    std::vector<Mono_ParticleEffect*> 灰色技能粒子, 蓝色技能粒子, 紫色技能粒子, 金色技能粒子;

    void BindWidgets() override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_Duel_Skill_View>();
    }

    // Nothing when the colour's effect already shows. Otherwise shows it: once for ONCE_SECONDS of
    // game time, or looping until hidden. Not awaited.
    void ShowSkillTriggerEffect(bool isDisplayOnce);
    // Hides a looping effect that shows; nothing otherwise.
    void HideSkillTriggerLoopEffect();
    // The effect object and the particle effects of the border colour; a colour outside 0..3 fails
    // with "未知颜色!".
    engine::GameObject* GetSkillObject() const;
    const std::vector<Mono_ParticleEffect*>& GetParticleSystem() const;

private:
    static engine::Task<void> HideAfter(engine::Ref<UI_Duel_Skill_View> self, engine::GameObject* effect);
};

}  // namespace Marovane::Runtime
