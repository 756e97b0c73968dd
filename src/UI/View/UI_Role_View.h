#pragma once
// The view on every unit's map object (the unit's scene template "Role" carries it): the unit it shows,
// the parts walks, palette swapping and the death on the map work on, and the HP bar. Its parts are
// bound by the template's object names: "Sprite", "Shadow", "ActionOver", "HpBar" and, below the bar,
// "血条前景层", "血条中间层" (sliders with their images), "刻度" (the ticks), "治疗数字" (the floating
// number with its text) and "治疗粒子特效". The five bar looks (sprite, heal colour, damage colour) are
// set on the template.
#include <functional>
#include <memory>
#include <string>

#include "ColorChart/SwapSpriteRenderer.h"
#include "Data/Enum/EM_Faction.h"
#include "engine/scene/Component.h"

#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class SpriteRenderer;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class Role;
class Mono_ParticleEffect;
class UI_CalibrationGraphic;

class UI_Role_View : public engine::Component {
public:
    void Awake() override;
    void Deserialize(const nlohmann::json& j) override;
    // Gives the animator the job's map animations: the override set at roleAnimatorOverride when the
    // content has it, else the template's own controller stays.
    void ApplyAnimatorOverride();

    // The HP bar's look by faction; a temporary party member has its own. Another faction is an
    // argument-out-of-range error naming "faction".
    void InitHpBar(EM_Faction faction, bool tempRole = false);
    // Sets the bar's range and ticks to the owner's maximum HP. Without animation both layers jump to
    // the HP; with a change the layer ahead jumps and the other closes the gap over 1 s in the
    // change's colour, the number shows the change (green gain, red loss) and afterAction runs once
    // the gap has closed. A change of 0 with animation moves nothing.
    void RefreshHpBar(bool isAnime, int changeValue, const std::function<void()>& afterAction);
    // The heal and the damage colour of a unit's bar look. A unit of faction 玩家 that is not a
    // player unit fails with "无法将角色转换为玩家!", a faction outside the four with "角色的阵营错误!".
    engine::Color 回血色(const Role& role) const;
    engine::Color 扣血色(const Role& role) const;

    static constexpr float HP_BAR_TWEEN_SECONDS = 1.0f;

    // One faction's bar look.
    struct BarLook {
        std::string sprite;
        engine::Color heal;
        engine::Color damage;
    };
    BarLook 玩家{"ui_unitbar_player", {0.2f, 0.9f, 0.3f, 1}, {1, 0.25f, 0, 1}};
    BarLook 友军{"ui_unitbar_friend", {0.2f, 0.9f, 0.3f, 1}, {1, 0.25f, 0, 1}};
    BarLook 中立{"ui_unitbar_neutral", {0.2f, 0.9f, 0.3f, 1}, {1, 0.25f, 0, 1}};
    BarLook 敌人{"ui_unitbar_enemy", {0.2f, 0.9f, 0.3f, 1}, {1, 0.25f, 0, 1}};
    BarLook 临时加入{"ui_unitbar_temp", {0.2f, 0.9f, 0.3f, 1}, {1, 0.25f, 0, 1}};
    // Restarts the unit's healing effect: stopped first when it is playing, then played from its start.
    void PlayEffectHealing();

    std::shared_ptr<Role> owner;
    engine::GameObject* roleTransform = nullptr;
    std::shared_ptr<SwapSpriteRenderer> roleSpriteRenderer = std::make_shared<SwapSpriteRenderer>();
    std::shared_ptr<SwapSpriteRenderer> shadowSpriteRenderer = std::make_shared<SwapSpriteRenderer>();
    std::string roleAnimatorOverride;  // the job's animator override set address
    // What draws and animates the unit on the map: the "Sprite" object's renderer and animator
    // (null when the template has none).
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* actionOverSpriteRenderer = nullptr;
    engine::GameObject* hpBar = nullptr;
    engine::Slider* 血条前景层 = nullptr;
    engine::Slider* 血条中间层 = nullptr;
    engine::UiImage* 血条前景层图 = nullptr;
    engine::UiImage* 血条中间层图 = nullptr;
    UI_CalibrationGraphic* calibrationGraphic = nullptr;
    engine::GameObject* healNumberTip = nullptr;
    engine::Text* healNumber = nullptr;
    Mono_ParticleEffect* 治疗粒子特效 = nullptr;

    // What the bar shows.
    std::string hpBarLook;
    int hpBarMax = 0;
    int hpBarValue = 0;
    int lastChangeValue = 0;
    bool lastChangeAnimated = false;
    // The healing effect: how often it was started.
    int healingEffectStarts = 0;

private:
    const BarLook& LookOf(const Role& role) const;
};

}  // namespace Marovane::Runtime
