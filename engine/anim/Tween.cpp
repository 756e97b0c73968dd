#include "engine/anim/Tween.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
    }
    return t;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        if (!begun_) {
            begun_ = true;
            Begin();
        }
        Apply(1);
        finished_ = true;
        if (onComplete_) onComplete_();
    }
    killed_ = true;
}

void Tween::Step(float dt, float unscaledDt) {
    if (!IsActive()) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    elapsed_ += unscaled_ ? unscaledDt : dt;
    float t = duration_ <= 0 ? 1 : elapsed_ / duration_;
    if (t >= 1) {
        Apply(1);
        finished_ = true;
        if (onUpdate_) onUpdate_();
        if (onComplete_) onComplete_();
        return;
    }
    Apply(Evaluate(ease_, t));
    if (onUpdate_) onUpdate_();
}

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float target,
                       float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), to_(target) {
    duration_ = duration;
}

void FloatTween::Begin() { from_ = getter_(); }
void FloatTween::Apply(float eased) { setter_(from_ + (to_ - from_) * eased); }

FloatTween& TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float target,
                             float duration) {
    auto t = std::make_shared<FloatTween>(std::move(getter), std::move(setter), target, duration);
    pending_.push_back(t);
    return *t;
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    for (auto& p : pending_) active_.push_back(std::move(p));
    pending_.clear();
    auto list = active_;
    for (auto& t : list) t->Step(deltaTime, unscaledDeltaTime);
    std::erase_if(active_, [](auto& t) { return !t->IsActive(); });
}

void TweenManager::KillAll() {
    active_.clear();
    pending_.clear();
}

}  // namespace engine
