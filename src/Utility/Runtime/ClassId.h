#pragma once
// A run-time class identity with the class's short name ("State_Idle") and full name
// ("Ostrel.Feature.State_Idle", the C++ namespaces joined by "."), as the game's log lines use them.
#include <string>
#include <string_view>
#include <typeindex>

namespace Ostrel::Utility {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace detail

struct ClassId {
    std::type_index type;
    std::string shortName;
    std::string fullName;

    template <class T>
    static ClassId Of() {
        std::string raw(detail::RawTypeName<T>());
        std::string full;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw.compare(i, 2, "::") == 0) {
                full += '.';
                ++i;
            } else {
                full += raw[i];
            }
        }
        auto dot = full.rfind('.');
        return ClassId{std::type_index(typeid(T)), dot == std::string::npos ? full : full.substr(dot + 1), full};
    }
    bool operator==(const ClassId& o) const { return type == o.type; }
};

}  // namespace Ostrel::Utility
