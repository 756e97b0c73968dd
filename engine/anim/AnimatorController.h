#pragma once
// Animator controllers (JSON assets). One layer of states, each playing a clip (named by its clip
// address, which is also the key an override controller replaces), parameters and transitions:
//   { "parameters": [ { "name": "Idle", "type": "bool", "default": true },
//                     { "name": "Hit", "type": "trigger" }, { "name": "Speed", "type": "float" },
//                     { "name": "Step", "type": "int", "default": 0 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "unit_idle", "speed": 1 } ],
//     "transitions": [ { "from": "Idle", "to": "Walk",                 ("from": "any" for any state)
//                        "conditions": [ { "parameter": "Walk", "mode": "if" } ],
//                        "hasExitTime": false, "exitTime": 1, "offset": 0,
//                        "canTransitionToSelf": false } ] }
// Condition modes: if, ifNot (bools and triggers), greater, less (numbers), equals, notEqual (ints)
// with "threshold". A transition without conditions needs an exit time. An override controller:
//   { "controller": "base_address", "clips": { "clipKey": "replacementClipAddress" } }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    int parameter = -1;  // index in the parameter list
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float offset = 0;  // normalised start time in the target state
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::string clipKey;
    AnimationClipPtr clip;
    float speed = 1;
};

// Hash of a state or parameter name (CRC-32 of its UTF-8 bytes, as a signed integer).
int AnimatorStringToHash(std::string_view name);

class AnimatorController;

// What an animator runs: a controller, or an override controller over one.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    virtual const AnimatorController& controller() const = 0;
    // The clip a state plays under this controller.
    virtual AnimationClipPtr ClipOf(const AnimatorState& s) const = 0;
    std::string name;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    const AnimatorController& controller() const override { return *this; }
    AnimationClipPtr ClipOf(const AnimatorState& s) const override { return s.clip; }
    int FindState(int hash) const;
    int FindParameter(int hash) const;

    using ClipLoader = std::function<AnimationClipPtr(const std::string&)>;
    // Throws std::runtime_error naming the bad field.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const nlohmann::json& j,
                                                        const ClipLoader& clips);
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base) : base_(std::move(base)) {}
    const AnimatorController& controller() const override { return *base_; }
    AnimationClipPtr ClipOf(const AnimatorState& s) const override;
    // Replaces (or, with null, restores) the clip under a key.
    void SetClip(const std::string& key, AnimationClipPtr clip);
    AnimationClipPtr GetClip(const std::string& key) const;
    const std::shared_ptr<const AnimatorController>& baseController() const { return base_; }

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, AnimationClipPtr> overrides_;
};

}  // namespace engine
