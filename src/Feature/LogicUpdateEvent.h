#pragma once
// A parameterless event raised once per frame. Adding and removing replace the handler list as a
// whole with a compare-and-swap, so a change made from another thread never loses a concurrent one;
// a raise walks the list as it stood when the raise began.
#include <atomic>
#include <memory>
#include <vector>

#include "Utility/Runtime/MessageAction.h"

namespace Marovane::Runtime {

class LogicUpdateEvent {
public:
    using Handler = Ostrel::Utility::MessageAction<>;
    using List = std::vector<Handler>;

    LogicUpdateEvent() : list_(std::make_shared<const List>()) {}

    void Add(const Handler& handler) {
        Change([&](List& l) { l.push_back(handler); });
    }
    // Removes the last entry of the same handler; one that is not there changes nothing.
    void Remove(const Handler& handler) {
        Change([&](List& l) {
            for (auto it = l.rbegin(); it != l.rend(); ++it)
                if (it->SameListener(handler)) {
                    l.erase(std::next(it).base());
                    return;
                }
        });
    }
    bool HasHandlers() const { return !list_.load()->empty(); }
    size_t Count() const { return list_.load()->size(); }
    void Raise() const {
        const std::shared_ptr<const List> snapshot = list_.load();
        for (const auto& handler : *snapshot) handler();
    }
    void Clear() { list_.store(std::make_shared<const List>()); }

private:
    template <class F>
    void Change(F change) {
        std::shared_ptr<const List> old = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*old);
            change(*next);
            if (list_.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace Marovane::Runtime
