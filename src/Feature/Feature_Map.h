#pragma once
// The level map as far as the unit record reads it: the terrain of each cell.
#include <memory>
#include <unordered_map>

#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class SO_Tile_Info;

class Feature_Map : public Feature_Base {
public:
    // The terrain of a cell; null for a cell without terrain or outside the map.
    std::shared_ptr<SO_Tile_Info> GetTerrainInfo(Vector2Int cell) const {
        auto it = terrain.find(cell);
        return it == terrain.end() ? nullptr : it->second;
    }
    void SetTerrainInfo(Vector2Int cell, std::shared_ptr<SO_Tile_Info> info) {
        terrain[cell] = std::move(info);
    }
    void ClearTerrain() { terrain.clear(); }

private:
    std::unordered_map<Vector2Int, std::shared_ptr<SO_Tile_Info>> terrain;
};

}  // namespace Marovane::Runtime
