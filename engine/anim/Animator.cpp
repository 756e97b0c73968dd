/*
 * Runs a state machine whose states each play a clip on the animator's object. Parameters live as
 * floats in params_, at the same indexes as the controller's parameter list, and state_ is an
 * index into its states, or -1 when nothing plays. Step advances time_, fires events, samples the
 * clip and then tests transitions, while EnterState is the one way into a state and samples it at
 * once. OnEnable restarts the machine and registers it with the animation library, which then
 * drives Step.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::SetController(std::shared_ptr<RuntimeAnimatorController> c) {
    controller_ = std::move(c);
    Rebind();
}

// Clears everything before looking at the controller, so without one the animator is left idle
// with no parameters. Otherwise the default state's first values are written before this returns.
void Animator::Rebind() {
    params_.clear();
    state_ = -1;
    time_ = 0;
    const AnimatorController* c = ctrl();
    if (!c) return;
    for (auto& p : c->parameters) params_.push_back(p.defaultValue);
    if (!c->states.empty()) EnterState(c->defaultState, 0);
}

// Lookup for the setters: the parameter must exist and have exactly this type, or a warning is
// logged and null returned.
float* Animator::Param(int hash, AnimatorParameterType type, const char* what) {
    const AnimatorController* c = ctrl();
    int i = c ? c->FindParameter(hash) : -1;
    if (i < 0 || size_t(i) >= params_.size() || c->parameters[size_t(i)].type != type) {
        LogSink::Default().Write(LogLevel::Warning, std::string("Animator: no ") + what + " parameter with hash " +
                                                        std::to_string(hash) + " on \"" +
                                                        (gameObject() ? gameObject()->name() : std::string()) + "\"");
        return nullptr;
    }
    return &params_[size_t(i)];
}

// Lookup for the getters: it checks no type and logs nothing. An unknown parameter therefore reads
// as false or 0, and GetBool on a float parameter tells whether it is nonzero.
const float* Animator::Param(int hash) const {
    const AnimatorController* c = ctrl();
    int i = c ? c->FindParameter(hash) : -1;
    return i < 0 || size_t(i) >= params_.size() ? nullptr : &params_[size_t(i)];
}

void Animator::SetBool(int h, bool v) {
    if (float* p = Param(h, AnimatorParameterType::Bool, "bool")) *p = v ? 1 : 0;
}
bool Animator::GetBool(int h) const {
    const float* p = Param(h);
    return p && *p != 0;
}
// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it, or
// Rebind restores the defaults.
void Animator::SetTrigger(int h) {
    if (float* p = Param(h, AnimatorParameterType::Trigger, "trigger")) *p = 1;
}
void Animator::ResetTrigger(int h) {
    if (float* p = Param(h, AnimatorParameterType::Trigger, "trigger")) *p = 0;
}
// Stored as a float, which is exact for whole numbers up to 16777216 in size.
void Animator::SetInteger(int h, int v) {
    if (float* p = Param(h, AnimatorParameterType::Int, "int")) *p = float(v);
}
int Animator::GetInteger(int h) const {
    const float* p = Param(h);
    return p ? int(*p) : 0;
}
void Animator::SetFloat(int h, float v) {
    if (float* p = Param(h, AnimatorParameterType::Float, "float")) *p = v;
}
float Animator::GetFloat(int h) const {
    const float* p = Param(h);
    return p ? *p : 0;
}

// Asks the controller for the clip on each call instead of keeping it, so an override controller
// can supply its own clip for the state.
AnimationClipPtr Animator::CurrentClip() const {
    const AnimatorController* c = ctrl();
    if (!c || state_ < 0) return nullptr;
    return controller_->ClipOf(c->states[size_t(state_)]);
}

// The start is a fraction of the clip: 0.5 in a clip of 2 seconds sets time_ to 1. A non-finite
// fraction, or a state without a clip, starts at 0.
void Animator::EnterState(int index, float normalizedTime) {
    state_ = index;
    auto clip = CurrentClip();
    float len = clip ? clip->length : 0;
    time_ = std::isfinite(normalizedTime) ? normalizedTime * len : 0;
    SampleCurrent();
}

// Wraps or clamps a copy, and time_ itself keeps growing. With length 0.5 and time_ 1.25, a
// looping clip is sampled at 0.25 and another at 0.5. Negative times are sampled at 0.
void Animator::SampleCurrent() {
    auto clip = CurrentClip();
    if (!clip || !gameObject()) return;
    float t = time_;
    if (clip->length > 0) {
        if (clip->loop)
            t = std::fmod(t, clip->length);
        else if (t > clip->length)
            t = clip->length;
        if (t < 0) t = 0;
    } else {
        t = 0;
    }
    clip->Sample(gameObject(), t);
}

// Playing the current state again restarts it. An unknown hash leaves the current state running,
// and parameters are untouched either way.
void Animator::Play(int stateHash, float normalizedTime) {
    const AnimatorController* c = ctrl();
    int i = c ? c->FindState(stateHash) : -1;
    if (i < 0) {
        LogSink::Default().Write(LogLevel::Warning, "Animator.Play: state with hash " + std::to_string(stateHash) +
                                                        " not found");
        return;
    }
    EnterState(i, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    const AnimatorController* c = ctrl();
    if (!c || state_ < 0) return info;
    info.shortNameHash = c->states[size_t(state_)].hash;
    auto clip = CurrentClip();
    info.length = clip ? clip->length : 0;
    info.loop = clip && clip->loop;
    // A clip of zero length counts as finished as soon as time has passed, so an exit time of up
    // to 1 can still be met.
    info.normalizedTime = info.length > 0 ? time_ / info.length : (time_ > 0 ? 1.0f : 0.0f);
    return info;
}

// All conditions must hold; with none, the exit time alone decides. That time is compared with the
// unwrapped value, so in a looping clip an exit time of 0.75 still holds at 1.2.
bool Animator::ConditionsHold(const AnimatorTransition& t, float normalized) const {
    if (t.hasExitTime && normalized < t.exitTime) return false;
    const AnimatorController* c = ctrl();
    for (auto& cond : t.conditions) {
        float v = params_[size_t(cond.parameter)];
        bool ok = false;
        switch (cond.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > cond.threshold; break;
            case ConditionMode::Less: ok = v < cond.threshold; break;
            // Both sides are truncated to whole numbers, so a value of 2.9 equals a threshold of
            // 2.
            case ConditionMode::Equals: ok = int(v) == int(cond.threshold); break;
            case ConditionMode::NotEqual: ok = int(v) != int(cond.threshold); break;
        }
        (void)c;
        if (!ok) return false;
    }
    return true;
}

// The range includes from but not to, so an event exactly on the border of two steps fires only in
// the second. A step that stands still or runs backwards fires nothing.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from || !gameObject()) return;
    std::vector<const AnimationEvent*> due;
    if (clip.loop && clip.length > 0) {
        // Every cycle passed in this step, bounded so a huge step cannot stall the frame.
        double cycle = std::floor(double(from) / clip.length);
        for (int guard = 0; guard < 16; ++guard, cycle += 1) {
            double base = cycle * clip.length;
            if (base >= to) break;
            for (auto& e : clip.events) {
                double at = base + e.time;
                if (at >= from && at < to) due.push_back(&e);
            }
        }
    } else {
        for (auto& e : clip.events)
            if (e.time >= from && e.time < to) due.push_back(&e);
    }
    for (const AnimationEvent* e : due) {
        bool taken = false;
        for (auto& comp : gameObject()->components())
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(comp.get()))
                taken = r->ReceiveAnimationEvent(*e) || taken;
        if (!taken)
            LogSink::Default().Write(LogLevel::Warning, "AnimationEvent '" + e->function + "' on \"" +
                                                            gameObject()->name() + "\" has no receiver");
        if (state_ < 0 || !gameObject() || !isActiveAndEnabled()) return;  // a handler changed the animator
    }
}

// Takes at most one transition per call, however long the step is.
void Animator::Step(float dt) {
    const AnimatorController* c = ctrl();
    if (!c || state_ < 0) return;
    // A bad step counts as zero: the clip is still sampled and transitions are still tested.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    float adv = dt * speed * c->states[size_t(state_)].speed;
    if (!std::isfinite(adv)) adv = 0;
    float from = time_;
    time_ += adv;
    int stateBefore = state_;
    // The local clip pointer keeps the events alive while handlers run, since FireEvents holds raw
    // pointers to them.
    if (auto clip = CurrentClip()) FireEvents(*clip, from, time_);
    // A handler moved to another state, which EnterState has already sampled, so the rest of this
    // step does not apply to it.
    if (state_ != stateBefore) return;
    SampleCurrent();
    float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    auto tryTransitions = [&](bool any) {
        for (auto& t : c->transitions) {
            // The first pass accepts only any-state transitions, whose from is -1, and the second
            // only those that leave the current state.
            if ((t.from == -1) != any || (!any && t.from != state_)) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target on each step.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t, normalized)) continue;
            // Only the triggers of the transition taken are used up. Other set triggers wait for a
            // later step, and other parameter types keep their values.
            for (auto& cond : t.conditions)
                if (c->parameters[size_t(cond.parameter)].type == AnimatorParameterType::Trigger)
                    params_[size_t(cond.parameter)] = 0;
            EnterState(t.to, t.offset);
            return true;
        }
        return false;
    };
    if (!tryTransitions(true)) tryTransitions(false);
}

// Restarts even without a current runtime; in that case nothing registers the animator, and Step
// must be called directly.
void Animator::OnEnable() {
    Rebind();
    if (Runtime::HasCurrent()) {
        Runtime::Current().animations().Register(this);
        registered_ = true;
    }
}

// Can run twice, as when OnDestroy follows a disable: the flag is already false by then and the
// library is not called again.
void Animator::OnDisable() {
    if (registered_ && Runtime::HasCurrent()) Runtime::Current().animations().Unregister(this);
    registered_ = false;
}

void Animator::OnDestroy() { OnDisable(); }

// Absent fields keep their present values. The controller is assigned without a Rebind, so its
// parameters and default state take effect at the next OnEnable.
void Animator::Deserialize(const nlohmann::json& j) {
    speed = j.value("speed", speed);
    unscaledTime = j.value("unscaledTime", unscaledTime);
    if (auto it = j.find("controller"); it != j.end() && it->is_string() && Runtime::HasCurrent())
        controller_ = Runtime::Current().animations().LoadController(it->get<std::string>());
}

// The copy shares the controller but has its own parameters and time. Its flag is cleared because
// the library's list holds only the source; the copy registers itself when enabled.
std::shared_ptr<Component> Animator::Clone() const {
    auto a = std::make_shared<Animator>(*this);
    a->registered_ = false;
    return a;
}

}  // namespace engine
