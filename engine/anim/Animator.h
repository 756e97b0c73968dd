#pragma once
// Plays a controller on its object. Each frame, after the Update pass, the animator advances the
// current state's time (scaled time unless unscaledTime), calls the events passed on the way,
// writes the clip's values, then takes the first transition that holds (any-state transitions
// first, then those of the current state, in the controller's order; a trigger is used up by the
// transition that tests it). The normalised time (time / clip length) keeps growing past 1; a
// looping clip wraps when sampled, another holds its last frame. Enabling the animator (or
// reactivating its object) restarts it: default state, time 0, parameters at their defaults.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const { return AnimatorStringToHash(name) == shortNameHash; }
};

class Animator : public Component {
public:
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    float speed = 1;
    bool unscaledTime = false;

    void SetController(std::shared_ptr<RuntimeAnimatorController> c);
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // The controller as an override controller, or null.
    AnimatorOverrideController* overrideController() const {
        return dynamic_cast<AnimatorOverrideController*>(controller_.get());
    }

    // Parameters by name or hash; an unknown parameter logs a warning and does nothing.
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int hash, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int hash, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int hash, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;

    // Jumps to a state at a normalised time and writes its values at once.
    void Play(std::string_view state, float normalizedTime = 0) { Play(StringToHash(state), normalizedTime); }
    void Play(int stateHash, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Back to the default state at time 0 with default parameters.
    void Rebind();
    // Advances by a time step (called once per frame by the animation library; tests may call it).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override;

private:
    const AnimatorController* ctrl() const { return controller_ ? &controller_->controller() : nullptr; }
    AnimationClipPtr CurrentClip() const;
    bool ConditionsHold(const AnimatorTransition& t, float normalized) const;
    void EnterState(int index, float normalizedTime);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void SampleCurrent();
    float* Param(int hash, AnimatorParameterType type, const char* what);
    const float* Param(int hash) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<float> params_;
    int state_ = -1;
    float time_ = 0;  // seconds in the current state
    bool registered_ = false;
};

}  // namespace engine
