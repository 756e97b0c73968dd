#pragma once
// Animation events: a clip names a function and a time; when the animator's time passes it, the
// function is called on the components of the animator's object that registered a handler under
// that name (the engine cannot call a method by its name, so components say which names they take).
#include <functional>
#include <map>
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    using Handler = std::function<void(const AnimationEvent&)>;
    // Called by the component (usually in its constructor or Awake).
    void RegisterAnimationEvent(const std::string& function, Handler h) { handlers_[function] = std::move(h); }
    // Called by the animator; false when this receiver has no handler of that name.
    bool ReceiveAnimationEvent(const AnimationEvent& e) {
        auto it = handlers_.find(e.function);
        if (it == handlers_.end() || !it->second) return false;
        it->second(e);
        return true;
    }

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
