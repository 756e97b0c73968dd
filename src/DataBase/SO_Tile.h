#pragma once
// A map tile: its picture and the terrain kind of a cell whose terrain record names it. Keyed by the
// asset's own name. The overlay tiles of the map (cursor, ranges, path) are tiles of the same shape
// loaded by address; the cursor is animated (its pictures in turn, animationSpeed frames a second).
#include <string>
#include <vector>

#include "Data/Enum/EM_Tile.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Tile {
    OSTREL_ASSET_TABLE(SO_Tile, std::string)
    static constexpr const char* LABELS[3] = {"TerrainBackground", "TerrainForeground", "TerrainCastle"};
    // The three terrain labels in order, each load finished before the next starts.
    static void Collect(IContentSource& source, LabelReference& label) {
        for (const char* l : LABELS) CollectLabel<SO_Tile>(source, label, l);
    }

    std::string sprite;  // sprite address
    EM_Tile defaultTerrainType = EM_Tile::无;
    std::vector<std::string> animatedSprites;  // an animated tile's pictures; empty for a plain tile
    float animationSpeed = 0;
};

}  // namespace Marovane::Runtime
