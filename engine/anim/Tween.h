#pragma once
// Value tweens: a value moves from its current value to a target over a duration, eased, on the
// scaled clock by default. The tween manager advances them once per frame (after Update).
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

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
    std::function<void()> onComplete_, onUpdate_;
};

class FloatTween : public Tween {
public:
    FloatTween(std::function<float()> getter, std::function<void(float)> setter, float target, float duration);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float from_ = 0, to_;
};

class TweenManager {
public:
    // A float tween from getter() to target; it starts on the next manager step.
    FloatTween& To(std::function<float()> getter, std::function<void(float)> setter, float target, float duration);
    void Add(std::shared_ptr<Tween> t) { pending_.push_back(std::move(t)); }
    // Called by the frame loop once per frame.
    void Step(float deltaTime, float unscaledDeltaTime);
    size_t ActiveCount() const { return active_.size() + pending_.size(); }
    void KillAll();

private:
    std::vector<std::shared_ptr<Tween>> active_, pending_;
};

}  // namespace engine
