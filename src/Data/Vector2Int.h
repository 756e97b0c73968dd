#pragma once
// A map cell or any pair of ints (x, y), y growing upward.
#include <functional>

namespace Marovane::Runtime {

struct Vector2Int {
    int x = 0;
    int y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Marovane::Runtime

template <>
struct std::hash<Marovane::Runtime::Vector2Int> {
    size_t operator()(const Marovane::Runtime::Vector2Int& v) const noexcept {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
