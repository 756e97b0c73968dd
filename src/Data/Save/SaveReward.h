#pragma once
// One drop entry of a unit in a save slot: an item asset and how many.
#include <cstdint>

#include "Data/Save/SaveEnums.h"

namespace Marovane::Runtime {

struct SaveReward {
    EM_Item id = EM_Item::无;
    int32_t count = 0;

    bool operator==(const SaveReward&) const = default;
};

}  // namespace Marovane::Runtime
