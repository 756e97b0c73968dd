#pragma once
// The engine's clocks: scaled game time (stands still at time scale 0) and unscaled time, advanced
// by the frame loop. Game logic reads time only from here, never from the wall clock.
namespace engine {

class Time {
public:
    // Called by the frame loop at the start of each frame with the frame's real duration.
    void BeginFrame(double unscaledDelta) {
        unscaledDeltaTime_ = unscaledDelta;
        deltaTime_ = unscaledDelta * timeScale_;
        unscaledTime_ += unscaledDelta;
        time_ += deltaTime_;
        ++frameCount_;
    }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    long frameCount() const { return frameCount_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float fixedTimeAccumulator = 0;

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    long frameCount_ = 0;
    float fixedDeltaTime_ = 0.02f;
};

}  // namespace engine
