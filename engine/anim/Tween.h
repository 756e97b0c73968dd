#pragma once
// Value tweens: a value moves from its current value to a target over a duration, eased, on the
// scaled clock by default (SetUpdate(true): unscaled). Loops repeat the move (Restart) or play it
// back and forth (Yoyo); -1 loops forever. The update callback runs after every step, the
// completion callback once at the very end. The tween manager advances them once per frame
// (after Update); a tween made during a frame takes its start value at its first step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
};

enum class LoopType { Restart, Yoyo };

float Evaluate(Ease ease, float t);

class Tween {
public:
    virtual ~Tween() = default;
    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    // Stops the tween where it is; with complete, jumps to the end and runs the completion.
    void Kill(bool complete = false);
    bool IsActive() const { return !killed_ && !finished_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    int completedLoops() const { return completedLoops_; }

protected:
    friend class TweenManager;
    virtual void Begin() = 0;          // takes the start value (on the first step)
    virtual void Apply(float eased) = 0;
    void Step(float dt, float unscaledDt);

    float duration_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool begun_ = false;
    bool killed_ = false;
    bool finished_ = false;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int completedLoops_ = 0;
    float delay_ = 0;
    std::function<void()> onComplete_, onUpdate_;

private:
    float Position(float t) const;  // eased value for the current loop's direction
};

// A tween of any value type with a lerp.
template <class T>
class ValueTween : public Tween {
public:
    using Lerp = std::function<T(const T&, const T&, float)>;
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T target, float duration, Lerp lerp)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(target), lerp_(std::move(lerp)) {
        duration_ = duration;
    }
    const T& startValue() const { return from_; }

protected:
    void Begin() override { from_ = getter_(); }
    void Apply(float eased) override { setter_(lerp_(from_, to_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{}, to_;
    Lerp lerp_;
};

class FloatTween : public ValueTween<float> {
public:
    FloatTween(std::function<float()> getter, std::function<void(float)> setter, float target, float duration);
};
// Integers are interpolated as floats and truncated toward zero.
using IntTween = ValueTween<int>;
using Vector2Tween = ValueTween<Vector2>;
using Vector3Tween = ValueTween<Vector3>;
using ColorTween = ValueTween<Color>;

class TweenManager {
public:
    // A float tween from getter() to target; it starts on the next manager step.
    FloatTween& To(std::function<float()> getter, std::function<void(float)> setter, float target, float duration);
    IntTween& ToInt(std::function<int()> getter, std::function<void(int)> setter, int target, float duration);
    Vector2Tween& ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 target,
                            float duration);
    Vector3Tween& ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 target,
                            float duration);
    ColorTween& ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color target,
                        float duration);
    void Add(std::shared_ptr<Tween> t) { pending_.push_back(std::move(t)); }
    // Called by the frame loop once per frame.
    void Step(float deltaTime, float unscaledDeltaTime);
    size_t ActiveCount() const { return active_.size() + pending_.size(); }
    void KillAll();

private:
    std::vector<std::shared_ptr<Tween>> active_, pending_;
};

}  // namespace engine
