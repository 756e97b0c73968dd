#pragma once
// One tile placement of a map layer: the cell and the name of the SO_Tile painted there.
#include <string>

namespace Marovane::Runtime {

class AssetReader;

struct Database_TileInfo {
    int positionX = 0;
    int positionY = 0;
    std::string tileName;

    static Database_TileInfo FromJson(AssetReader& reader);
};

}  // namespace Marovane::Runtime
