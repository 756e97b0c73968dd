#pragma once
// The message bus, keyed by the values of one enumeration. Each ID has one combined listener: an
// ordered list of listeners that all take the same arguments. A send checks the argument types against
// the ID's listeners, calls the listeners the ID had when the send began, and reports a listener list
// that changed during the call. Main thread only.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/MessageAction.h"
#include "Utility/Runtime/MessageArgs.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Ostrel::Utility {

// The name of a message ID in the bus's reports: the enumeration's member name when the enumeration
// offers one through ToString(value), else its number.
template <class E>
std::string MessageIdName(E id) {
    if constexpr (requires { std::string(ToString(id)); }) {
        return std::string(ToString(id));
    } else {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(id)));
    }
}

// The listeners of one ID, type-erased for the table.
class CombinedListener {
public:
    virtual ~CombinedListener() = default;
    virtual size_t Count() const = 0;
    // The listeners' parameter types, without reference or const.
    virtual const std::vector<std::type_index>& ParameterTypes() const = 0;
    // Calls every listener of the list as it stands now; args point at objects of the parameter types.
    virtual void Invoke(void* const* args) const = 0;
};

template <class... Ps>
class CombinedListenerOf final : public CombinedListener {
public:
    using List = std::vector<MessageAction<Ps...>>;

    explicit CombinedListenerOf(MessageAction<Ps...> first)
        : list_(std::make_shared<const List>(List{std::move(first)})) {}

    size_t Count() const override { return list_->size(); }
    const std::vector<std::type_index>& ParameterTypes() const override {
        static const std::vector<std::type_index> types{std::type_index(typeid(std::decay_t<Ps>))...};
        return types;
    }

    bool Contains(const MessageAction<Ps...>& a) const {
        for (auto& x : *list_)
            if (x.SameListener(a)) return true;
        return false;
    }
    // The list is replaced, never changed in place, so a send keeps walking the list it started with.
    void Append(MessageAction<Ps...> a) {
        auto next = std::make_shared<List>(*list_);
        next->push_back(std::move(a));
        list_ = std::move(next);
    }
    void Remove(const MessageAction<Ps...>& a) {
        auto next = std::make_shared<List>();
        next->reserve(list_->size());
        bool removed = false;
        for (auto& x : *list_) {
            if (!removed && x.SameListener(a)) {
                removed = true;
                continue;
            }
            next->push_back(x);
        }
        if (removed) list_ = std::move(next);
    }
    void Invoke(void* const* args) const override { InvokeAll(args, std::index_sequence_for<Ps...>{}); }

private:
    template <size_t... I>
    void InvokeAll(void* const* args, std::index_sequence<I...>) const {
        std::shared_ptr<const List> snapshot = list_;
        for (const auto& listener : *snapshot) listener(*static_cast<std::decay_t<Ps>*>(args[I])...);
    }

    std::shared_ptr<const List> list_;
};

template <class E>
class Message {
    static_assert(std::is_enum_v<E>, "the message bus is keyed by an enumeration");

public:
    using Table = OrderedTable<E, std::shared_ptr<CombinedListener>>;

    const Table& Events() const { return events_; }
    const Table& GetEvents() const { return events_; }
    bool Contains(E eventID) const { return events_.contains(eventID); }
    void Clear() { events_.Clear(); }
    void Clear(E sign) { events_.Remove(sign); }

    // Appends the listener unless the ID already has it. A listener of other argument types than the
    // ID's listeners throws std::invalid_argument and changes nothing.
    template <class... Ps>
    void Register(E sign, MessageAction<Ps...> listener) {
        auto* entry = events_.Find(sign);
        if (!entry) {
            events_.Set(sign, std::make_shared<CombinedListenerOf<Ps...>>(std::move(listener)));
            return;
        }
        auto* combined = dynamic_cast<CombinedListenerOf<Ps...>*>(entry->get());
        if (!combined) throw std::invalid_argument("Delegates must be of the same type.");
        if (!combined->Contains(listener)) combined->Append(std::move(listener));
    }
    template <class... Ps>
    void Register(E sign, void (*fn)(Ps...)) {
        Register(sign, MessageAction<Ps...>(fn));
    }
    template <class C, class... Ps>
    void Register(E sign, C* target, void (C::*method)(Ps...)) {
        Register(sign, MessageAction<Ps...>(target, method));
    }
    template <class C, class... Ps>
    void Register(E sign, const C* target, void (C::*method)(Ps...) const) {
        Register(sign, MessageAction<Ps...>(target, method));
    }

    // Removes the listener; an ID without it, or without entry, stays as it was.
    template <class... Ps>
    void UnRegister(E sign, const MessageAction<Ps...>& listener) {
        auto* entry = events_.Find(sign);
        if (!entry) return;
        auto* combined = dynamic_cast<CombinedListenerOf<Ps...>*>(entry->get());
        if (!combined) return;
        combined->Remove(listener);
        if (combined->Count() == 0) events_.Remove(sign);
    }
    template <class... Ps>
    void UnRegister(E sign, void (*fn)(Ps...)) {
        UnRegister(sign, MessageAction<Ps...>(fn));
    }
    template <class C, class... Ps>
    void UnRegister(E sign, C* target, void (C::*method)(Ps...)) {
        UnRegister(sign, MessageAction<Ps...>(target, method));
    }
    template <class C, class... Ps>
    void UnRegister(E sign, const C* target, void (C::*method)(Ps...) const) {
        UnRegister(sign, MessageAction<Ps...>(target, method));
    }

    // Calls the ID's listeners with the arguments, their types taken as the sender gives them.
    template <class... Ts>
    void Send(E sign, const Ts&... args) {
        static_assert(sizeof...(Ts) <= 4, "a message carries at most four arguments");
        SendDecayed<std::decay_t<const Ts>...>(sign, args...);
    }

    // Send, only when the ID has listeners; otherwise nothing, and nothing is logged.
    template <class... Ts>
    void SendSafe(E sign, const Ts&... args) {
        static_assert(sizeof...(Ts) <= 4, "a message carries at most four arguments");
        // One lookup: the entry found is the one the send uses.
        if (auto* entry = events_.Find(sign)) SendTo<std::decay_t<const Ts>...>(sign, *entry, args...);
    }

private:
    template <class... As, class... Ts>
    void SendDecayed(E sign, const Ts&... args) {
        auto* entry = events_.Find(sign);
        if (!entry) {
            if (DebugUtil::TakesInfo())
                DebugUtil::Log("该消息 " + MessageIdName(sign) + " 未注册!", DebugUtil::淡蓝);
            return;
        }
        SendTo<As...>(sign, *entry, args...);
    }

    template <class... As, class... Ts>
    void SendTo(E sign, const std::shared_ptr<CombinedListener>& entry, const Ts&... args) {
        // Held for the call: a listener may clear the ID and so drop the table's reference.
        std::shared_ptr<CombinedListener> combined = entry;
        std::tuple<message_detail::ArgSlot<As>...> slots{args...};
        int chosen[sizeof...(As) + 1] = {};
        if (!Matches<As...>(*combined, chosen, std::index_sequence_for<As...>{})) {
            if (DebugUtil::TakesInfo())
                DebugUtil::Log("消息 " + MessageIdName(sign) + " 类型不匹配!", DebugUtil::淡蓝);
            return;
        }
        void* pointers[sizeof...(As) + 1] = {};
        Materialize(slots, chosen, pointers, std::index_sequence_for<As...>{});

        const size_t before = combined->Count();
        combined->Invoke(pointers);
        auto* after = events_.Find(sign);
        const size_t countAfter = after ? (*after)->Count() : 0;
        if (before != countAfter && DebugUtil::TakesInfo()) {
            const std::string name = MessageIdName(sign);
            DebugUtil::Log("消息 " + name + " 的监听列表被动态修改了!\t" + std::to_string(before) + " => " +
                               std::to_string(countAfter) + "\r\n请检查消息 " + name +
                               " 是否被含有注册或注销逻辑的事件监听了!",
                           DebugUtil::淡蓝);
        }
    }

    template <class... As, size_t... I>
    static bool Matches(const CombinedListener& c, int* chosen, std::index_sequence<I...>) {
        const auto& types = c.ParameterTypes();
        if (types.size() != sizeof...(As)) return false;
        return (((chosen[I] = message_detail::ArgSlot<As>::Find(types[I])) >= 0) && ...);
    }

    template <class Tuple, size_t... I>
    static void Materialize(Tuple& slots, const int* chosen, void** pointers, std::index_sequence<I...>) {
        ((pointers[I] = std::get<I>(slots).Materialize(chosen[I])), ...);
    }

    Table events_;
};

}  // namespace Ostrel::Utility
