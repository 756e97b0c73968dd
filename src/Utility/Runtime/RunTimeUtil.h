#pragma once
// Small helpers shared by the whole game. DistanceTo is the one tile distance of the game: every range,
// target, heal, aura and path cost is a Manhattan distance (a diagonal neighbour is at distance 2).
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

namespace Ostrel::Utility {

class RunTimeUtil {
    template <class T>
    struct IsList : std::false_type {};
    template <class T, class A>
    struct IsList<std::vector<T, A>> : std::true_type {};

public:
    // |a.x - b.x| + |a.y - b.y|, in the cells' own number type (int for cells, float for points).
    template <class V>
    static auto DistanceTo(const V& a, const V& b) -> decltype(a.x + a.y) {
        using N = decltype(a.x + a.y);
        if constexpr (std::is_floating_point_v<N>) {
            return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
        } else {
            return std::abs(a.x - b.x) + std::abs(a.y - b.y);
        }
    }

    // The first element, in list order, for which the predicate holds; later ones are not tested.
    // Without one: false, and `out` is the empty value.
    template <class T, class Pred>
    static bool TryGetFirst(const std::vector<T>& list, Pred&& predicate, T& out) {
        for (const auto& item : list) {
            if (predicate(item)) {
                out = item;
                return true;
            }
        }
        out = T{};
        return false;
    }

    // The key of the first entry, in the table's order, whose value satisfies the predicate.
    // Without one: false, and `out` is the zero key.
    template <class Table, class K, class Pred>
    requires(!IsList<Table>::value) static bool TryGetFirst(const Table& table, Pred&& predicate, K& out) {
        for (const auto& [key, value] : table) {
            if (predicate(value)) {
                out = key;
                return true;
            }
        }
        out = K{};
        return false;
    }

    // The largest element of a non-empty list: a later element replaces the best so far only when
    // isLarger(later, best) holds, so with a strict comparison the first of equal maxima wins.
    template <class T, class Cmp>
    static const T& Max(const std::vector<T>& items, Cmp&& isLarger) {
        size_t best = 0;
        for (size_t i = 1; i < items.size(); ++i)
            if (isLarger(items[i], items[best])) best = i;
        return items[best];
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    // Linear rescale from [sourceMin, sourceMax] to [targetMin, targetMax], unclamped. An empty
    // source range has no scale and gives targetMin.
    static float NumberScale(float value, float sourceMin, float sourceMax, float targetMin, float targetMax);

    // SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
    static std::string GenerateHash(const std::string& text);
};

}  // namespace Ostrel::Utility
