/*
 * Vector arithmetic here is plain and per component, with no shared state, so most of it can run
 * at compile time; lengths go through std::sqrt. Equality compares each member exactly, with no
 * tolerance for float rounding. The hash at the end lets Vector2Int serve as a key in the standard
 * unordered containers.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, integer cells, colours, rectangles.
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    // Saves the square root when lengths are only compared; the limit must then be squared too.
    // For (3, 4) this gives 25, while Magnitude gives 5.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    constexpr Vector2 xy() const { return {x, y}; }
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Up is +y, matching the upward-growing screen positions of the input code.
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }
    static constexpr Vector2Int zero() { return {0, 0}; }
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr bool operator==(const Vector3Int&) const = default;
};

struct Color {
    // A default Color is opaque white, whereas a default Color32 is all zero and so fully
    // transparent.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // The left and lower edges belong to the rectangle, the right and upper ones do not, so a
    // point on the border of two adjoining rectangles is in just one. With x = 0 and width = 10, 0
    // is inside and 10 is outside; a zero width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// t is not clamped: Lerp(0, 10, 1.5) gives 15. Pass t through Clamp01 first to stay between a and
// b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(const engine::Vector2Int& v) const noexcept {
        // x fills the upper 32 bits and y the lower, so (1, 2) becomes 4294967298. The cast to
        // uint32_t stops the sign of a negative y from spreading into the half of x, and each cell
        // gets its own 64-bit key.
        return std::hash<int64_t>()((int64_t(v.x) << 32) ^ uint32_t(v.y));
    }
};
