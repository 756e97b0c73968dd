#pragma once
// A map cell in a save slot: a structure, written inline wherever it stands.
#include <cstdint>

namespace Marovane::Runtime {

struct SaveVector2Int {
    int32_t x = 0;
    int32_t y = 0;

    SaveVector2Int() = default;
    SaveVector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    bool operator==(const SaveVector2Int&) const = default;
};

}  // namespace Marovane::Runtime
