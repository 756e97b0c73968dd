#pragma once
// A widget's event: listeners added one by one and all removed at once, called in the order they
// were added. A listener that changes the list during a call takes effect from the next call.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Called by screens when they bind their handlers.
    void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
    // Called by screens before they add their own handlers.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Called by the widget when the event happens.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy)
            if (l) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
