#pragma once
// A terrain kind: its name, the corrections it gives and its step costs.
#include <string>

#include "Data/Enum/EM_Tile.h"
#include "DataBase/AssetCollect.h"
#include "DataBase/Database_TileStepCost.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Tile_Info {
    OSTREL_ASSET_TABLE(SO_Tile_Info, EM_Tile)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Tile_Info>(source, label, "SO_Tile_Info");
    }

    EM_Tile id = EM_Tile::无;
    std::string tileName;
    int recoveryPoint = 0;
    int actionPoint = 0;
    int hitRate = 0;
    int evasionRate = 0;
    int power = 0;
    int defend = 0;
    Database_TileStepCost cost;
};

}  // namespace Marovane::Runtime
