#pragma once
// The step cost of entering a terrain, per move type; 999999 is impassable.
#include "Data/Enum/EM_MoveType.h"

namespace Marovane::Runtime {

class AssetReader;

struct Database_TileStepCost {
    static constexpr int IMPASSABLE = 999999;

    int lightArmor = 0;
    int heavyArmor = 0;
    int magic = 0;
    int range = 0;
    int knight = 0;
    int pirate = 0;
    int pegasus = 0;

    // The cost for a move type; 无 and any value that is no move type give 999999.
    int operator[](EM_MoveType moveType) const;

    static Database_TileStepCost FromJson(AssetReader& reader);
};

}  // namespace Marovane::Runtime
