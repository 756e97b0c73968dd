// The death of a unit on the map: the level's death events, the camera onto the unit, the blink and
// fade of its sprite and shadow, then its removal (a player unit only leaves the map; a unit the
// events' end of the level already removed is left alone).
#include <cmath>
#include <memory>

#include "Data/Role/Player.h"
#include "Data/Role/Role.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/View/UI_Role_View.h"
#include "engine/anim/Tween.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

namespace {

// The flash easing with a period of 0: the value runs to the end and back `count` times in all,
// one way per step, so an odd count ends at the end.
float Flash(float t, int count) {
    if (count <= 0 || t >= 1.0f) return count > 0 && count % 2 == 0 ? 0.0f : 1.0f;
    if (t <= 0.0f) return 0.0f;
    const float scaled = t * static_cast<float>(count);
    const int step = std::max(1, static_cast<int>(std::ceil(scaled)));
    const float local = scaled - static_cast<float>(step - 1);
    return step % 2 != 0 ? local : 1.0f - local;
}

using RendererRef = engine::Ref<engine::SpriteRenderer>;

void SetVisible(const RendererRef& r, bool visible) {
    if (engine::SpriteRenderer* p = r.get()) p->setEnabled(visible);
}

void SetColor(const RendererRef& r, engine::Color c) {
    if (engine::SpriteRenderer* p = r.get()) p->color = c;
}

}  // namespace

engine::Task<void> Role::DeadAnimeOnMap(int count, float duration) {
    const std::shared_ptr<Role> self = Self();
    if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::角色死亡时);
    if (Global::CAMERA) co_await Global::CAMERA->AsyncForceMove(CellPosCurrent);

    // A death event may end the level, whose end takes every computer unit away (and its ID may be
    // given to a new unit): a unit no longer registered is not removed again.
    auto removeFromMap = [self] {
        if (!Global::ROLE || !Global::ROLE->IsRegistered(self)) return;
        if (dynamic_cast<Player*>(self.get()))
            Global::ROLE->DisappearFromMap(self->ID);
        else
            Global::ROLE->DisappearForever(self->ID, false);
    };

    UI_Role_View* view = ViewRoot.get();
    if (!view || !view->spriteRenderer || !engine::Runtime::HasCurrent()) {
        // Without a map view there is nothing to blink: the unit still leaves.
        removeFromMap();
        co_return;
    }
    const RendererRef sprite(view->spriteRenderer);
    engine::GameObject* shadowObject = view->gameObject() ? view->gameObject()->Find("Shadow") : nullptr;
    const RendererRef shadow(shadowObject ? shadowObject->GetComponent<engine::SpriteRenderer>() : nullptr);
    const engine::Color noted = view->spriteRenderer->color;
    deadAnimePlaying = true;

    engine::TweenManager& tweens = engine::Runtime::Current().tweens();
    auto blink = std::make_shared<engine::IntTween>(
        [] { return 1; },
        [sprite, shadow](int v) {
            SetVisible(sprite, v == 1);
            SetVisible(shadow, v == 1);
        },
        0, duration,
        [count](const int& from, const int& to, float t) {
            const float f = Flash(t, count);
            return static_cast<int>(
                std::lround(static_cast<float>(from) + static_cast<float>(to - from) * f));
        });
    blink->SetEase(engine::Ease::Linear);
    tweens.Add(blink);
    tweens
        .To([sprite, noted] { return sprite.get() ? sprite.get()->color.a : noted.a; },
            [sprite, shadow, noted](float a) {
                engine::Color c = sprite.get() ? sprite.get()->color : noted;
                c.a = a;
                SetColor(sprite, c);
                SetColor(shadow, c);
            },
            0.0f, duration)
        .OnComplete([self, sprite, shadow, noted, removeFromMap] {
            SetColor(sprite, noted);
            SetColor(shadow, noted);
            removeFromMap();
            self->deadAnimePlaying = false;
        });

    auto wait = engine::WaitUntil([self] { return !self->IsDeadAnimePlaying(); }, 200);
    co_await wait;
}

}  // namespace Marovane::Runtime
