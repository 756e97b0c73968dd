#pragma once
// A widget's event: listeners added one by one and all removed at once, called in the order they
// were added. A listener that changes the list during a call takes effect from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Called by screens when they bind their handlers; the id removes this listener alone.
    int AddListener(Listener l) {
        listeners_.emplace_back(++lastId_, std::move(l));
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    // Called by screens before they add their own handlers.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Called by the widget when the event happens.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, l] : copy)
            if (l) l(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
