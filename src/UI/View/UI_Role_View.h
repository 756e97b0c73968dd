#pragma once
// The view on every unit's map object (the unit's scene template "Role" carries it): the unit it shows,
// the parts walks, palette swapping and the death on the map work on, and the HP bar. Its parts are
// bound by the template's object names: "Sprite", "Shadow", "ActionOver", "HpBar".
#include <functional>
#include <memory>
#include <string>

#include "ColorChart/SwapSpriteRenderer.h"
#include "Data/Enum/EM_Faction.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Marovane::Runtime {

class Role;

class UI_Role_View : public engine::Component {
public:
    void Awake() override;
    // Gives the animator the job's map animations: the override set at roleAnimatorOverride when the
    // content has it, else the template's own controller stays.
    void ApplyAnimatorOverride();

    // The HP bar's look by faction; a temporary party member has its own. Another faction is an
    // argument-out-of-range error naming "faction".
    void InitHpBar(EM_Faction faction, bool tempRole = false);
    // Sets the bar's range to the owner's maximum HP and its value to the owner's HP; the change
    // shows as a number when animated. afterAction runs once the bar has reached the value.
    void RefreshHpBar(bool isAnime, int changeValue, const std::function<void()>& afterAction);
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

    // What the bar shows.
    std::string hpBarLook;
    int hpBarMax = 0;
    int hpBarValue = 0;
    int lastChangeValue = 0;
    bool lastChangeAnimated = false;
    // The healing effect: how often it was started.
    int healingEffectStarts = 0;
};

}  // namespace Marovane::Runtime
