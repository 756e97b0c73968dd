#pragma once
// Every enumeration of the game is written once, as a list of (member, value) pairs; the macro below
// makes both the C++ enumeration and its table of member names from that one list, so the Chinese
// names the game prints ("剑士_敌人" as a palette key, a missing unit's name in a tip) can never drift
// from the values. Content tools read the same lists out of these headers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Marovane::Runtime {

template <class E>
struct EnumMember {
    E value;
    const char* name;
};

// Specialised for each enumeration by OSTREL_DEFINE_ENUM.
template <class E>
struct EnumInfo;

// The member name of a value; a value that is no member prints as its number.
template <class E>
std::string EnumName(E value) {
    for (const auto& m : EnumInfo<E>::members)
        if (m.value == value) return m.name;
    return std::to_string(static_cast<int>(value));
}

template <class E>
bool EnumIsDefined(int value) {
    for (const auto& m : EnumInfo<E>::members)
        if (static_cast<int>(m.value) == value) return true;
    return false;
}

template <class E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& m : EnumInfo<E>::members)
        if (name == m.name) return m.value;
    return std::nullopt;
}

template <class E>
constexpr std::size_t EnumCount() {
    return sizeof(EnumInfo<E>::members) / sizeof(EnumInfo<E>::members[0]);
}

}  // namespace Marovane::Runtime

#define OSTREL_ENUM_MEMBER_(name, value) name = value,
#define OSTREL_ENUM_ENTRY_(name, value) ::Marovane::Runtime::EnumMember<E>{E::name, #name},

// Declares `enum class Name : int` and its member table. Use it inside namespace Marovane::Runtime.
// LIST(X) expands X(member, value) once per member, in declaration order.
#define OSTREL_DEFINE_ENUM(Name, LIST)                                         \
    enum class Name : int { LIST(OSTREL_ENUM_MEMBER_) };                       \
    template <>                                                                \
    struct EnumInfo<Name> {                                                    \
        using E = Name;                                                        \
        static constexpr const char* typeName = #Name;                         \
        static constexpr EnumMember<E> members[] = {LIST(OSTREL_ENUM_ENTRY_)}; \
    };
