#pragma once
// How a sent argument meets a listener's parameter. A listener accepts an argument when its parameter
// type is the argument's type as the sender gives it or, for a class, a pointer to a class or a
// shared pointer to a class, the same form of one of the class's declared bases. Bases are declared
// once per class with OSTREL_MESSAGE_BASE(Derived, Base); values such as bools and enumerations
// match exactly. Text given as a C string also reaches a std::string parameter.
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Ostrel::Utility {

// The declared base class of a class that travels on the message bus; void when it has none.
template <class C>
struct MessageBase {
    using type = void;
};

#define OSTREL_MESSAGE_BASE(Derived, Base)                                                 \
    template <>                                                                            \
    struct Ostrel::Utility::MessageBase<Derived> {                                         \
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>); \
        using type = Base;                                                                 \
    }

namespace message_detail {

template <class... Ts>
struct TypeList {};

template <class T, class L>
struct Prepend;
template <class T, class... Ts>
struct Prepend<T, TypeList<Ts...>> {
    using type = TypeList<T, Ts...>;
};

// The class and its declared bases, nearest first.
template <class C>
struct BaseChain {
    using type = typename Prepend<C, typename BaseChain<typename MessageBase<C>::type>::type>::type;
};
template <>
struct BaseChain<void> {
    using type = TypeList<>;
};

template <template <class> class F, class L>
struct MapList;
template <template <class> class F, class... Ts>
struct MapList<F, TypeList<Ts...>> {
    using type = TypeList<F<Ts>...>;
};

template <class T>
using SharedOf = std::shared_ptr<T>;
template <class T>
using PointerOf = T*;

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

// The parameter types that accept an argument of decayed type A, in order of preference.
template <class A, class = void>
struct Accepted {
    using type = TypeList<A>;
};
template <class A>
struct Accepted<A, std::enable_if_t<IsShared<A>::value && std::is_class_v<typename IsShared<A>::element>>> {
    using type = typename MapList<SharedOf, typename BaseChain<typename IsShared<A>::element>::type>::type;
};
template <class A>
struct Accepted<A, std::enable_if_t<std::is_pointer_v<A> && std::is_class_v<std::remove_pointer_t<A>>>> {
    using type = typename MapList<PointerOf, typename BaseChain<std::remove_pointer_t<A>>::type>::type;
};
template <class A>
struct Accepted<
    A, std::enable_if_t<std::is_class_v<A> && !IsShared<A>::value && !std::is_same_v<A, std::string>>> {
    using type = typename BaseChain<A>::type;
};
template <>
struct Accepted<const char*> {
    using type = TypeList<const char*, std::string>;
};
template <>
struct Accepted<char*> {
    using type = TypeList<char*, const char*, std::string>;
};

// One argument of a send, ready to be handed to a listener as an object of the chosen parameter type.
template <class A>
class ArgSlot {
    using List = typename Accepted<A>::type;

public:
    explicit ArgSlot(const A& arg) : arg_(arg) {}
    // Text literals and other arrays arrive as pointers, held by value like every scalar.
    template <class U, size_t N>
    explicit ArgSlot(U (&arg)[N]) : arg_(arg) {}
    ArgSlot(const ArgSlot&) = delete;
    ArgSlot& operator=(const ArgSlot&) = delete;
    ~ArgSlot() {
        if (destroy_) destroy_(buffer_);
    }

    // Index of `want` among the accepted types, or -1.
    static int Find(std::type_index want) { return FindIn(want, List{}); }

    // Pointer to an object of the accepted type number `index`.
    void* Materialize(int index) { return MaterializeIn(index, List{}); }

private:
    template <class... Ts>
    static int FindIn(std::type_index want, TypeList<Ts...>) {
        int i = 0, found = -1;
        ((found < 0 && std::type_index(typeid(Ts)) == want ? (found = i) : 0, ++i), ...);
        return found;
    }

    template <class... Ts>
    void* MaterializeIn(int index, TypeList<Ts...>) {
        void* out = nullptr;
        int i = 0;
        ((i++ == index ? (out = As<Ts>()) : nullptr), ...);
        return out;
    }

    template <class P>
    void* As() {
        if constexpr (std::is_same_v<P, A>) {
            return const_cast<void*>(static_cast<const void*>(&arg_));
        } else if constexpr (std::is_class_v<A> && std::is_base_of_v<P, A>) {
            return const_cast<void*>(static_cast<const void*>(static_cast<const P*>(&arg_)));
        } else {
            static_assert(sizeof(P) <= sizeof(buffer_) && alignof(P) <= alignof(std::max_align_t));
            P* p = ::new (static_cast<void*>(buffer_)) P(arg_);
            destroy_ = [](void* b) { std::launder(static_cast<P*>(b))->~P(); };
            return p;
        }
    }

    // Scalars (bools, numbers, enumerations, pointers) by value; objects by reference to the sender's.
    std::conditional_t<std::is_scalar_v<A>, A, const A&> arg_;
    alignas(std::max_align_t) unsigned char buffer_[64];
    void (*destroy_)(void*) = nullptr;
};

}  // namespace message_detail
}  // namespace Ostrel::Utility
