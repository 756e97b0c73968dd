/*
 * Binds the parts of a unit's map object and drives its HP bar. Awake finds the widgets,
 * Deserialize may replace the built-in bar looks, InitHpBar dresses the bar for a faction, and
 * RefreshHpBar then moves it to the owner's HP. Widgets the template lacks stay null and are
 * skipped. The owner is read at each refresh, so HP has to be changed before RefreshHpBar is
 * called.
 */
#include "UI/View/UI_Role_View.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Data/Role/Player.h"
#include "Data/Role/Role.h"
#include "UI/Battle/Mono_ParticleEffect.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/UIExtender.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Role_View::Awake() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    roleTransform = self;
    actionOverSpriteRenderer = self->Find("ActionOver");
    hpBar = self->Find("HpBar");
    if (hpBar) {
        // T is deduced from the field passed in, so the field's type decides which component is
        // fetched. A missing object or component sets the field to null.
        auto widget = [this]<class T>(T*& field, const char* name) {
            engine::GameObject* g = hpBar->FindDeep(name);
            field = g ? g->GetComponent<T>() : nullptr;
        };
        widget(血条前景层, "血条前景层");
        widget(血条中间层, "血条中间层");
        widget(血条前景层图, "血条前景层图");
        widget(血条中间层图, "血条中间层图");
        widget(calibrationGraphic, "刻度");
        widget(healNumber, "治疗数字");
        widget(治疗粒子特效, "治疗粒子特效");
        healNumberTip = healNumber ? healNumber->gameObject() : nullptr;
    }
    if (engine::GameObject* sprite = self->Find("Sprite")) {
        spriteRenderer = sprite->GetComponent<engine::SpriteRenderer>();
        animator = sprite->GetComponent<engine::Animator>();
    }
}

void UI_Role_View::Deserialize(const nlohmann::json& j) {
    // Each key is optional: the look's present value serves as the fallback, so a template can
    // replace just one colour and keep the rest.
    auto read = [&j](BarLook& look, const char* sprite, const char* heal, const char* damage) {
        look.sprite = j.value(sprite, look.sprite);
        if (auto it = j.find(heal); it != j.end()) look.heal = engine::Graphic::ReadColor(*it, look.heal);
        if (auto it = j.find(damage); it != j.end())
            look.damage = engine::Graphic::ReadColor(*it, look.damage);
    };
    read(玩家, "玩家血条", "玩家回血", "玩家扣血");
    read(友军, "友军血条", "友军回血", "友军扣血");
    read(中立, "中立血条", "中立回血", "中立扣血");
    read(敌人, "敌人血条", "敌人回血", "敌人扣血");
    read(临时加入, "临时加入血条", "临时加入回血", "临时加入扣血");
}

void UI_Role_View::ApplyAnimatorOverride() {
    // Needs the animator found in Awake and the address already set; calling it earlier does
    // nothing.
    if (!animator || roleAnimatorOverride.empty() || !engine::Runtime::HasCurrent()) return;
    engine::Runtime& rt = engine::Runtime::Current();
    if (!rt.assets().Has(roleAnimatorOverride)) return;
    animator->SetController(rt.animations().LoadController(roleAnimatorOverride));
}

void UI_Role_View::InitHpBar(EM_Faction faction, bool tempRole) {
    switch (faction) {
        case EM_Faction::玩家:
            // The address is recorded even when there is no image or runtime to show it. An
            // unknown faction throws before anything has changed.
            hpBarLook = tempRole ? 临时加入.sprite : 玩家.sprite;
            break;
        case EM_Faction::友方:
            hpBarLook = 友军.sprite;
            break;
        case EM_Faction::敌人:
            hpBarLook = 敌人.sprite;
            break;
        case EM_Faction::中立:
            hpBarLook = 中立.sprite;
            break;
        default:
            throw std::out_of_range("faction");
    }
    if (!血条前景层图 || !engine::Runtime::HasCurrent()) return;
    // Until a faction has a bar picture of its own the template's bar is tinted in its colour.
    if (engine::Runtime::Current().assets().Has(hpBarLook)) {
        UIExtender::SetSprite(血条前景层图, hpBarLook);
        // White removes the tint that an earlier call may have left on the image.
        血条前景层图->color = engine::Color::white();
        return;
    }
    switch (faction) {
        case EM_Faction::玩家:
            血条前景层图->color = tempRole ? engine::Color{0.3f, 0.6f, 1, 1} : engine::Color{0, 0.2f, 1, 1};
            break;
        case EM_Faction::友方:
            血条前景层图->color = {0, 0.5f, 0, 1};
            break;
        case EM_Faction::敌人:
            血条前景层图->color = {0.8f, 0.1f, 0.2f, 1};
            break;
        // Only 中立 gets here, since the first switch has already thrown for factions outside the
        // four.
        default:
            血条前景层图->color = {0.75f, 0, 0.75f, 1};
            break;
    }
}

// Picks the look from the unit itself: a player unit's TempRole decides here, whereas InitHpBar is
// told by its argument. The reference points to a member of this view, so it lasts only as long as
// the view does.
const UI_Role_View::BarLook& UI_Role_View::LookOf(const Role& role) const {
    switch (role.Faction) {
        case EM_Faction::玩家: {
            const auto* player = dynamic_cast<const Player*>(&role);
            if (!player) throw std::runtime_error("无法将角色转换为玩家!");
            return player->TempRole ? 临时加入 : 玩家;
        }
        case EM_Faction::友方:
            return 友军;
        case EM_Faction::中立:
            return 中立;
        case EM_Faction::敌人:
            return 敌人;
        default:
            throw std::runtime_error("角色的阵营错误!");
    }
}

engine::Color UI_Role_View::回血色(const Role& role) const {
    return LookOf(role).heal;
}
engine::Color UI_Role_View::扣血色(const Role& role) const {
    return LookOf(role).damage;
}

void UI_Role_View::RefreshHpBar(bool isAnime, int changeValue, const std::function<void()>& afterAction) {
    // The callback still runs without an owner, so a caller waiting on it is not left hanging.
    if (!owner) {
        if (afterAction) afterAction();
        return;
    }
    const int m = owner->九维生命值上限;
    const int hp = owner->Hp;
    hpBarMax = m;
    hpBarValue = hp;
    lastChangeValue = changeValue;
    // A change of 0 is recorded as not animated, even when animation was asked for.
    lastChangeAnimated = isAnime && changeValue != 0;
    for (engine::Slider* s : {血条前景层, 血条中间层}) {
        if (!s) continue;
        s->setMinValue(0);
        s->setMaxValue(static_cast<float>(m));
    }
    if (calibrationGraphic) calibrationGraphic->SetForMaxHp(m);
    if (!isAnime) {
        for (engine::Slider* s : {血条前景层, 血条中间层})
            if (s) s->setValue(static_cast<float>(hp));
    }
    // Nothing moves: a caller waiting for the bar goes on at once rather than never.
    if (!isAnime || changeValue == 0) {
        if (afterAction) afterAction();
        return;
    }
    const bool gain = changeValue > 0;
    if (血条中间层图) 血条中间层图->color = gain ? 回血色(*owner) : 扣血色(*owner);
    // Loss from 30 to 20: the front layer jumps to 20 and the middle layer, in the damage colour,
    // shrinks from 30 to 20. Gain from 20 to 30: the middle layer jumps to 30 in the heal colour
    // and the front layer grows up to it.
    engine::Slider* jumps = gain ? 血条中间层 : 血条前景层;
    // The tween outlives this call, so its lambdas hold a Ref and test it at each step instead of
    // keeping a raw slider pointer.
    engine::Ref<engine::Slider> closes(gain ? 血条前景层 : 血条中间层);
    if (jumps) jumps->setValue(static_cast<float>(hp));
    if (closes && engine::Runtime::HasCurrent()) {
        engine::Runtime::Current()
            .tweens()
            .To([closes] { return closes ? closes->value() : 0.0f; },
                [closes](float v) {
                    if (closes) closes->setValue(v);
                },
                static_cast<float>(hp), HP_BAR_TWEEN_SECONDS)
            .SetEase(engine::Ease::Linear)
            .OnComplete([afterAction] {
                // afterAction is captured by value because the parameter is a reference that may
                // be gone when the tween ends.
                if (afterAction) afterAction();
            });
    } else if (afterAction) {
        afterAction();
    }
    if (healNumber) {
        // A loss carries its minus sign and a gain has no plus: -10 shows as "-10", 10 as "10".
        healNumber->setText(std::to_string(changeValue));
        healNumber->color = gain ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    }
    if (healNumberTip) {
        // Switching off first gives the object a fresh activation even if the previous number is
        // still showing.
        healNumberTip->SetActive(false);
        healNumberTip->SetActive(true);
    }
}

void UI_Role_View::PlayEffectHealing() {
    // Counted even when the template has no particle effect.
    ++healingEffectStarts;
    if (治疗粒子特效) 治疗粒子特效->Play();
}

}  // namespace Marovane::Runtime
