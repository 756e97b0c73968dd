#pragma once
// One owned item in a save slot: its remaining uses and its item asset.
#include <cstdint>

#include "Data/Save/SaveEnums.h"

namespace Marovane::Runtime {

struct SaveItem {
    int32_t durability = 0;
    EM_Item databaseID = EM_Item::无;

    bool operator==(const SaveItem&) const = default;
};

}  // namespace Marovane::Runtime
