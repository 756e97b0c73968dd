#pragma once
// The map of a level: its size, its painted layers and its terrain layer (one record per cell).
// The terrain lookup is asked once per examined cell by the path search and the move range, so the
// answer of the linear search (the first record in list order for the cell, or none) is kept in an
// index built when the map is read.
#include <unordered_map>
#include <vector>

#include "Data/Vector2Int.h"
#include "DataBase/AssetCollect.h"
#include "DataBase/Database_TileInfo.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_Map {
    OSTREL_ASSET_TABLE(SO_Map, int)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_Map>(source, label, "SO_Map");
    }

    // The terrain record of a cell; null when the terrain layer has none.
    const Database_TileInfo* operator[](Vector2Int cell) const { return Get(cell.x, cell.y); }
    const Database_TileInfo* Get(int x, int y) const;
    // Rebuilds the terrain index; call after changing algorithmTiles.
    void BuildIndex();

    int id = 0;
    Vector2Int size;
    std::vector<Vector2Int> highlightPositionList;
    std::vector<Database_TileInfo> foregroundTiles;
    std::vector<Database_TileInfo> backgroundTiles;
    std::vector<Database_TileInfo> castleTiles;
    std::vector<Database_TileInfo> algorithmTiles;

private:
    std::vector<int> grid_;                           // cell inside the map -> record index, -1 none
    std::unordered_map<Vector2Int, int> outside_;     // records outside the map rectangle
};

}  // namespace Marovane::Runtime
