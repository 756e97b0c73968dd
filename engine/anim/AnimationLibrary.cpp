/*
 * Loads clips and controllers through two caches keyed by address, and steps the registered
 * animators. Controllers obtain their clips through LoadClip, so the same cached clip is shared
 * among them. Load errors are logged and returned as null instead of thrown. The animator list
 * holds weak pointers, so registration does not keep a component alive.
 */
#include "engine/anim/AnimationLibrary.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/LogSink.h"

namespace engine {

AnimationClipPtr AnimationLibrary::LoadClip(const std::string& address) {
    if (auto it = clips_.find(address); it != clips_.end()) return it->second;
    AnimationClipPtr clip;
    if (!assets_.Has(address)) {
        LogSink::Default().Write(LogLevel::Warning, "animation clip \"" + address + "\" not found: an empty clip plays");
        auto c = std::make_shared<AnimationClip>();
        c->name = address;
        c->length = 1;
        clip = c;
    } else {
        try {
            clip = AnimationClip::FromJson(address, *assets_.LoadJson(address), &graphics_);
        } catch (const std::exception& e) {
            LogSink::Default().Write(LogLevel::Error, "animation clip \"" + address + "\": " + e.what());
            return nullptr;
        }
    }
    clips_[address] = clip;
    return clip;
}

// A "controller" entry marks an override, whose base is loaded first through this same method. The
// base must be a plain controller: the cast yields null for another override or a failed load, and
// that is reported as an error. Only a successful result is cached.
std::shared_ptr<RuntimeAnimatorController> AnimationLibrary::LoadController(const std::string& address) {
    if (auto it = controllers_.find(address); it != controllers_.end()) return it->second;
    std::shared_ptr<RuntimeAnimatorController> result;
    try {
        auto j = assets_.LoadJson(address);
        if (j->contains("controller")) {
            auto base = LoadController(j->at("controller").get<std::string>());
            auto baseCtrl = std::dynamic_pointer_cast<AnimatorController>(base);
            if (!baseCtrl) throw std::runtime_error("\"controller\" does not name a controller");
            auto o = std::make_shared<AnimatorOverrideController>(baseCtrl);
            if (auto it = j->find("clips"); it != j->end())
                for (auto& [key, value] : it->items()) o->SetClip(key, LoadClip(value.get<std::string>()));
            result = o;
        } else {
            result = AnimatorController::FromJson(address, *j, [this](const std::string& a) { return LoadClip(a); });
        }
        result->name = address;
    } catch (const std::exception& e) {
        LogSink::Default().Write(LogLevel::Error, "animator controller \"" + address + "\": " + e.what());
        return nullptr;
    }
    controllers_[address] = result;
    return result;
}

// Removing the animator first keeps it in the list once, and moves it to the end. It must already
// be owned by a shared_ptr, or the weak pointer stored here is empty.
void AnimationLibrary::Register(Animator* a) {
    Unregister(a);
    animators_.push_back(a->weak_from_this());
}

void AnimationLibrary::Unregister(Animator* a) {
    // Also drops entries whose animator has been destroyed.
    std::erase_if(animators_, [a](auto& w) {
        auto s = w.lock();
        return !s || s.get() == a;
    });
}

void AnimationLibrary::StepAnimators(float dt, float unscaledDt) {
    // Steps over a copy, because an event handler run by Step may enable or disable animators and
    // so change animators_. One disabled on the way is skipped by the check below; one added waits
    // for the next call.
    auto list = animators_;
    for (auto& w : list) {
        // The locked pointer keeps the animator alive until its Step returns.
        auto s = w.lock();
        auto* a = static_cast<Animator*>(s.get());
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Step(a->unscaledTime ? unscaledDt : dt);
    }
}

// Animators keep the controllers they hold, since these are shared pointers; only later loads go
// to the asset store again.
void AnimationLibrary::ClearCache() {
    clips_.clear();
    controllers_.clear();
}

}  // namespace engine
