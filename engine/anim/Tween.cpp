/*
 * Advances eased values over time and hands them to setters. The manager queues new tweens, moves
 * them to its active list at its next step and steps each one; a tween then uses up its delay,
 * takes its start value, counts finished loops and applies the eased position. Begin must run
 * before Apply, since the interpolation starts from the value Begin stores. Finished and killed
 * tweens are skipped by Step and dropped at the end of the manager's step.
 */
#include "engine/anim/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

namespace {
// Four parabolas that meet at 1. Each later piece shifts t to the middle of its arc and adds that
// arc's lowest height. For t = 0.5 the second piece applies: t becomes about -0.0455, and 7.5625 *
// t * t + 0.75 gives 0.765625.
float OutBounce(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

// Expects t from 0 to 1 and does not clamp it. The Back and Elastic curves leave that range on
// purpose-built arcs: InBack at 0.5 gives about -0.088, so setters can receive values beyond the
// start or target.
float Evaluate(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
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
        case Ease::InExpo:
            // The bare formula gives 2^-10, about 0.001, at t = 0, so the end is returned outright
            // to start exactly at 0; the other Expo and Elastic guards do the same for their ends.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce:
            // The Out curve turned around in both time and value: t = 0.5 gives 1 - 0.765625 =
            // 0.234375.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float c4 = 2 * pi / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float c4 = 2 * pi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

// An odd count of completed loops means a yoyo is on its way back, so t = 0.25 is evaluated at
// 0.75. A forward play ends on exactly 1, free of rounding in the curve.
float Tween::Position(float t) const {
    bool backward = loopType_ == LoopType::Yoyo && (completedLoops_ % 2) == 1;
    if (!backward && t >= 1) return 1;
    return Evaluate(ease_, backward ? 1 - t : t);
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        // A tween completed before its first step has no start value yet, and Apply needs one.
        if (!begun_) {
            begun_ = true;
            Begin();
        }
        // A finite yoyo with an even number of plays ends where it started.
        bool atStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        Apply(atStart ? Evaluate(ease_, 0) : 1);
        // Set before the callback, so a Kill made from inside it returns at once.
        finished_ = true;
        if (onComplete_) onComplete_();
    }
    killed_ = true;
}

void Tween::Step(float dt, float unscaledDt) {
    if (!IsActive()) return;
    float step = unscaled_ ? unscaledDt : dt;
    if (!std::isfinite(step) || step < 0) step = 0;
    if (delay_ > 0) {
        // Time left over after the delay counts towards the move: a delay of 0.5 and a step of 0.6
        // leave 0.1.
        if (step < delay_) {
            delay_ -= step;
            return;
        }
        step -= delay_;
        delay_ = 0;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    elapsed_ += step;
    // Must come before the loop and the division below, neither of which works with a zero
    // duration.
    if (duration_ <= 0) {
        Apply(1);
        finished_ = true;
        if (onUpdate_) onUpdate_();
        if (onComplete_) onComplete_();
        return;
    }
    // Loops passed in this step (at most a bounded number, so a huge step cannot stall a frame).
    for (int guard = 0; elapsed_ >= duration_ && guard < 1000; ++guard) {
        // A negative loop count never reaches a last play. The final play is not added to
        // completedLoops_, so Position still sees that play's direction.
        bool last = loops_ > 0 && completedLoops_ + 1 >= loops_;
        if (last) {
            Apply(Position(1));
            finished_ = true;
            if (onUpdate_) onUpdate_();
            if (onComplete_) onComplete_();
            return;
        }
        elapsed_ -= duration_;
        ++completedLoops_;
    }
    // Reached only when the guard ran out; the surplus time is dropped and the current play
    // restarts from its beginning.
    if (elapsed_ >= duration_) elapsed_ = 0;
    Apply(Position(elapsed_ / duration_));
    if (onUpdate_) onUpdate_();
}

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float target,
                       float duration)
    : ValueTween<float>(std::move(getter), std::move(setter), target, duration,
                        [](const float& a, const float& b, float t) { return a + (b - a) * t; }) {}

// The reference is good for as long as something owns the tween; the manager lets go of it in the
// step where it ends.
FloatTween& TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float target,
                             float duration) {
    auto t = std::make_shared<FloatTween>(std::move(getter), std::move(setter), target, duration);
    pending_.push_back(t);
    return *t;
}

namespace {
// Converting a float outside int's range is undefined, so such values and non-finite ones become
// 0.
int TruncToInt(float v) {
    if (!std::isfinite(v) || v >= 2147483520.0f || v <= -2147483520.0f) return 0;
    return int(v);
}
}  // namespace

IntTween& TweenManager::ToInt(std::function<int()> getter, std::function<void(int)> setter, int target,
                              float duration) {
    auto t = std::make_shared<IntTween>(std::move(getter), std::move(setter), target, duration,
                                        [](const int& a, const int& b, float k) {
                                            // Converting before subtracting keeps b - a from
                                            // overflowing int. From 0 to 10 at k = 0.55 this gives
                                            // 5.
                                            return TruncToInt(float(a) + (float(b) - float(a)) * k);
                                        });
    pending_.push_back(t);
    return *t;
}

Vector2Tween& TweenManager::ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                      Vector2 target, float duration) {
    auto t = std::make_shared<Vector2Tween>(std::move(getter), std::move(setter), target, duration,
                                            [](const Vector2& a, const Vector2& b, float k) {
                                                return Vector2{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
                                            });
    pending_.push_back(t);
    return *t;
}

Vector3Tween& TweenManager::ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                      Vector3 target, float duration) {
    auto t = std::make_shared<Vector3Tween>(
        std::move(getter), std::move(setter), target, duration, [](const Vector3& a, const Vector3& b, float k) {
            return Vector3{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
        });
    pending_.push_back(t);
    return *t;
}

ColorTween& TweenManager::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color target,
                                  float duration) {
    auto t = std::make_shared<ColorTween>(std::move(getter), std::move(setter), target, duration,
                                          [](const Color& a, const Color& b, float k) {
                                              return Color{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k,
                                                           a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
                                          });
    pending_.push_back(t);
    return *t;
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    for (auto& p : pending_) active_.push_back(std::move(p));
    pending_.clear();
    // Stepped from a copy because a callback may call KillAll, which empties active_; tweens made
    // by callbacks wait in pending_ until the next step.
    auto list = active_;
    for (auto& t : list) t->Step(deltaTime, unscaledDeltaTime);
    std::erase_if(active_, [](auto& t) { return !t->IsActive(); });
}

// Runs no completion callbacks and leaves the values where they are.
void TweenManager::KillAll() {
    active_.clear();
    pending_.clear();
}

}  // namespace engine
