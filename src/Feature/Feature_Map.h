#pragma once
// The level map on screen: a level's painted layers, the terrain of each cell, the unit views on
// their cells, and the overlays of play (cursor, move ranges per faction, action ranges, the player
// start cells, path arrows, highlighted cells). It also runs the move range (flood fill) and the
// shortest path (A*) for the rest of the game.
//
// Cell (0, 0) is the lower left of the map, y grows upward. Every use of a cell outside the drawn map
// logs the bounds error once and is refused.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Algorithm/FloodFill.h"
#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"
#include "Feature/Feature_Data.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/render/Tile.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Tilemap;
}  // namespace engine

namespace Marovane::Runtime {

class Role;
class SO_Map;
class SO_Tile;
class SO_Tile_Info;
class UI_Role_View;

class Feature_Map : public Feature_Base {
public:
    // Finds "Map" under the game world's object, its six tile layers and the unit root.
    void OnAdd() override;
    // Takes the layers from a "Map" object directly (tests, tools).
    void Bind(engine::GameObject* map);

    // ---- bounds and terrain
    bool IsInMapRange(int x, int y) const;
    bool IsInMapRange(Vector2Int cell) const { return IsInMapRange(cell.x, cell.y); }
    bool IsInMapRange(engine::Vector3Int cell) const { return IsInMapRange(cell.x, cell.y); }
    // The terrain record of a cell inside the drawn map; null outside it or without a record.
    std::shared_ptr<SO_Tile_Info> GetTerrainInfo(Vector2Int cell) const;
    // The same answer without a shared pointer copy, for the searches that ask every cell; it stays
    // valid until the terrain records, the current map or the placed terrain change.
    const SO_Tile_Info* TerrainInfoAt(Vector2Int cell) const;
    // What TerrainInfoAt answers for every cell of `map` (y * width + x), when `map` is the current
    // map and no terrain is placed by SetTerrainInfo; else null (then ask TerrainInfoAt). Valid as
    // long as TerrainInfoAt's answers are.
    const std::shared_ptr<SO_Tile_Info>* TerrainCells(const SO_Map& map) const;
    std::shared_ptr<SO_Tile_Info> GetTerrainInfo(int x, int y) const {
        return GetTerrainInfo(Vector2Int{x, y});
    }
    // A terrain record for one cell that GetTerrainInfo answers before any drawn map: the unit record's
    // tests place terrain this way without drawing a level. ClearTerrain drops them all.
    void SetTerrainInfo(Vector2Int cell, std::shared_ptr<SO_Tile_Info> info) {
        terrainOverride_[cell] = std::move(info);
    }
    void ClearTerrain() { terrainOverride_.clear(); }
    // The terrain of a map's cell, without the bounds report (the searches test bounds themselves).
    static std::shared_ptr<SO_Tile_Info> TerrainOf(const SO_Map& map, Vector2Int cell);
    // The world position of a cell's lower-left corner; (0, 0) outside the map.
    engine::Vector3 GetWorldPosition(Vector2Int cell) const;
    // The cell under the pointer; false before the first map or for a point outside it.
    bool TryGetClickCellPosition(engine::Vector3Int& cell) const;
    // Draws the cursor on the cell and sends UpdateTerrainInfo with its terrain.
    void SetTerrainInfo(Vector2Int cell);

    // ---- drawing the map
    void PrintMap(int levelID);
    void ClearMap();
    void PrintPlayerOriginPos(int levelID);

    // ---- units on the map
    engine::GameObject* PrintRole(const nlohmann::json& roleTemplate, Vector2Int cell);
    void SetRolePosition(engine::GameObject* object, Vector2Int cell);
    void PrintRoleAtNewPosition(UI_Role_View* roleView, Vector2Int cell);

    // ---- cursor and overlays
    void PrintCursor(Vector2Int cell);
    bool PrintMoveRange(int moveStep);
    void PrintActionRange(Feature_Data::EM_RoleAction roleAction);
    void PrintMoveArrow();
    void ClearRange();
    void ClearRangeAtPos(Vector2Int cell);

    // ---- path algorithms
    FloodFill::Result* GetMoveRange(const std::shared_ptr<Role>& me, int moveStep);
    engine::Task<void> GetMinPath(std::shared_ptr<Role> me, Vector2Int start, Vector2Int end, int moveStep,
                                  bool isIgnoreEnemyAtEndPos);

    // The drawn tile of a tile asset: the same engine tile for the same asset, so tiles compare by
    // identity on the layers. Null for a null asset.
    engine::TilePtr TileOf(const std::shared_ptr<SO_Tile>& tile);

    engine::Ref<engine::Tilemap> tilemapTerrainBackground, tilemapTerrainForeground, tilemapTerrainCastle;
    engine::Ref<engine::Tilemap> tilemapRange, tilemapHighLight, tilemapCursor;
    engine::Ref<engine::GameObject> roleParent;
    engine::Ref<engine::GameObject> mapParent;

    int mapID = 0;
    std::shared_ptr<SO_Map> currentMap;
    engine::Vector3 cursorWorldPosition;

private:
    engine::TilePtr RangeTileOf(EM_Faction faction);
    std::unordered_map<const SO_Tile*, engine::TilePtr> tiles_;
    std::unordered_map<Vector2Int, std::shared_ptr<SO_Tile_Info>> terrainOverride_;

    // What TerrainOf answers for every cell of the current map, read once instead of through the
    // tile and terrain tables on every ask; read again when the map, its size, the number of tile or
    // terrain records or the terrain revision differs from when it was made.
    struct TerrainGrid {
        const SO_Map* map = nullptr;
        Vector2Int size;
        uint64_t revision = 0;
        size_t tiles = 0, kinds = 0;
        std::vector<std::shared_ptr<SO_Tile_Info>> cells;  // y * width + x
    };
    const std::shared_ptr<SO_Tile_Info>* Terrain(Vector2Int cell) const;
    mutable TerrainGrid terrainGrid_;
};

}  // namespace Marovane::Runtime
