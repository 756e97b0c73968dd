#pragma once
// One listener of the message bus. Two listeners are the same listener when they call the same
// operation on the same object: a free function by its address, a member function by its object and
// its address, any other callable by the owner and key its registrant gives it.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Ostrel::Utility {

template <class... Ps>
class MessageAction {
    static_assert(sizeof...(Ps) <= 4, "a message carries at most four arguments");

public:
    MessageAction(void (*fn)(Ps...)) : call_(fn), method_(typeid(fn)) { StoreBytes(fn); }

    template <class C>
    MessageAction(C* target, void (C::*method)(Ps...))
        : call_([target, method](Ps... args) { (target->*method)(std::forward<Ps>(args)...); }),
          target_(target),
          method_(typeid(method)) {
        StoreBytes(method);
    }

    template <class C>
    MessageAction(const C* target, void (C::*method)(Ps...) const)
        : call_([target, method](Ps... args) { (target->*method)(std::forward<Ps>(args)...); }),
          target_(target),
          method_(typeid(method)) {
        StoreBytes(method);
    }

    // A lambda or other callable; `owner` and `key` are its identity for duplicates and removal.
    template <class F>
    static MessageAction Bind(const void* owner, std::string key, F&& f) {
        MessageAction a;
        a.call_ = std::function<void(Ps...)>(std::forward<F>(f));
        a.target_ = owner;
        a.key_ = std::move(key);
        return a;
    }

    void operator()(Ps... args) const { call_(std::forward<Ps>(args)...); }

    bool SameListener(const MessageAction& o) const {
        return target_ == o.target_ && method_ == o.method_ && bytes_ == o.bytes_ && key_ == o.key_;
    }

private:
    MessageAction() : method_(typeid(void)) {}

    template <class M>
    void StoreBytes(const M& m) {
        static_assert(sizeof(M) <= sizeof(bytes_));
        std::memcpy(bytes_.data(), &m, sizeof(M));
    }

    std::function<void(Ps...)> call_;
    const void* target_ = nullptr;
    std::type_index method_;
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
    std::string key_;
};

}  // namespace Ostrel::Utility
