/*
 * Holds the current map, draws it with its units and overlays on named tilemap layers, and answers
 * terrain and path questions about it. Bind finds the layers, then PrintMap sets currentMap and
 * mapID, on which the bounds check, the terrain lookups and both path searches depend. Definitions
 * become engine tiles through the cache in TileOf. The path searches work on the shared FloodFill
 * and AStar objects, whose results the range and arrow drawing read.
 */
#include "Feature/Feature_Map.h"

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Algorithm/AStar.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile.h"
#include "DataBase/SO_Tile_Info.h"
#include "DataBase/TerrainRevision.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {

engine::Vector3Int Cell3(Vector2Int c) {
    return {c.x, c.y, 0};
}

// Null when the map, the child or its tilemap component is absent; the drawing methods test for
// that and skip the layer.
engine::Tilemap* LayerOf(engine::GameObject* map, const char* name) {
    engine::GameObject* child = map ? map->Find(name) : nullptr;
    return child ? child->GetComponent<engine::Tilemap>() : nullptr;
}

std::string SizeText(Vector2Int size) {
    return "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")";
}

// Turns a call made before the database feature exists into a clear exception instead of a null
// dereference.
Feature_Database& Tiles() {
    if (!Global::DATABASE) throw std::logic_error("Feature_Map: the database feature has not been added");
    return *Global::DATABASE;
}

bool SameDirection(Vector2Int a, Vector2Int b) {
    return a == b;
}

}  // namespace

void Feature_Map::OnAdd() {
    engine::GameObject* world = Global::WORLD ? Global::WORLD->gameObject() : nullptr;
    Bind(world ? world->Find("Map") : nullptr);
}

// A null map clears all the bindings, since each lookup then yields null.
void Feature_Map::Bind(engine::GameObject* map) {
    mapParent = map;
    tilemapTerrainBackground = LayerOf(map, "TerrainBackground");
    tilemapTerrainForeground = LayerOf(map, "TerrainForeground");
    tilemapTerrainCastle = LayerOf(map, "TerrainCastle");
    tilemapRange = LayerOf(map, "Range");
    tilemapHighLight = LayerOf(map, "HighLight");
    tilemapCursor = LayerOf(map, "Cursor");
    roleParent = map ? map->Find("RoleRoot") : nullptr;
}

// ---- bounds and terrain

bool Feature_Map::IsInMapRange(int x, int y) const {
    // Without a map the answer is false and nothing is logged; the error below is for a cell
    // outside a loaded map.
    if (!currentMap) return false;
    const Vector2Int size = currentMap->size;
    if (x >= 0 && x < size.x && y >= 0 && y < size.y) return true;
    // The usable range in the text ends one below the size: a map of (20, 15) reports (19,14).
    DebugUtil::LogError("错误! 位置 (" + std::to_string(x) + "," + std::to_string(y) + ") 超出了关卡 " +
                            std::to_string(currentMap->id) + " 的边界, 大小: " + SizeText(size) +
                            ", 可用范围: (" + std::to_string(size.x - 1) + "," + std::to_string(size.y - 1) +
                            ")",
                        DebugUtil::红);
    return false;
}

// Follows the cell's record to its tile by name and on to the tile's default terrain type; a gap
// anywhere in that chain gives null.
std::shared_ptr<SO_Tile_Info> Feature_Map::TerrainOf(const SO_Map& map, Vector2Int cell) {
    const Database_TileInfo* record = map[cell];
    if (!record) return nullptr;
    const auto* tile = SO_Tile::DB().Find(record->tileName);
    if (!tile || !*tile) return nullptr;
    const auto* info = SO_Tile_Info::DB().Find((*tile)->defaultTerrainType);
    return info ? *info : nullptr;
}

const std::shared_ptr<SO_Tile_Info>* Feature_Map::Terrain(Vector2Int cell) const {
    // Overrides are consulted before the bounds, so an overridden cell answers from the override
    // table wherever it lies.
    if (!terrainOverride_.empty())
        if (auto it = terrainOverride_.find(cell); it != terrainOverride_.end()) return &it->second;
    if (!IsInMapRange(cell)) return nullptr;
    TerrainGrid& g = terrainGrid_;
    const SO_Map& map = *currentMap;
    // The grid is reused while the map, its size, the terrain revision and the sizes of both
    // definition tables are unchanged. A difference in one of them rebuilds the whole grid, so
    // code that edits terrain in place without changing a count has to move the revision.
    if (g.map != &map || g.size != map.size || g.revision != TerrainRevision() ||
        g.tiles != SO_Tile::DB().size() || g.kinds != SO_Tile_Info::DB().size()) {
        g = {&map, map.size, TerrainRevision(), SO_Tile::DB().size(), SO_Tile_Info::DB().size(), {}};
        g.cells.resize(size_t(map.size.x) * size_t(map.size.y));
        // Cells are stored row by row: on a map 20 wide, cell (3, 2) is at 2 * 20 + 3 = 43.
        for (int y = 0; y < map.size.y; ++y)
            for (int x = 0; x < map.size.x; ++x)
                g.cells[size_t(y) * size_t(map.size.x) + size_t(x)] = TerrainOf(map, {x, y});
    }
    // Points into the cached grid, so the pointer must not be kept across a rebuild.
    return &g.cells[size_t(cell.y) * size_t(map.size.x) + size_t(cell.x)];
}

std::shared_ptr<SO_Tile_Info> Feature_Map::GetTerrainInfo(Vector2Int cell) const {
    const auto* info = Terrain(cell);
    return info ? *info : nullptr;
}

const std::shared_ptr<SO_Tile_Info>* Feature_Map::TerrainCells(const SO_Map& map) const {
    // Callers get the whole grid by its first cell, which is valid just for the current map and
    // without overrides, as the grid does not contain those. The size test keeps an empty map from
    // reaching the bounds error.
    if (!terrainOverride_.empty() || currentMap.get() != &map || map.size.x <= 0 || map.size.y <= 0)
        return nullptr;
    // Asking for cell (0, 0) also refreshes the grid if it is stale.
    return Terrain({0, 0});
}

const SO_Tile_Info* Feature_Map::TerrainInfoAt(Vector2Int cell) const {
    const auto* info = Terrain(cell);
    return info ? info->get() : nullptr;
}

engine::Vector3 Feature_Map::GetWorldPosition(Vector2Int cell) const {
    if (!IsInMapRange(cell) || !tilemapTerrainForeground) return {};
    engine::Vector3 w = tilemapTerrainForeground->CellToWorld(Cell3(cell));
    return {w.x, w.y, 0};
}

bool Feature_Map::TryGetClickCellPosition(engine::Vector3Int& cell) const {
    cell = {0, 0, 0};
    if (!currentMap || !tilemapTerrainForeground || !Global::WORLD || !Global::WORLD->gameObject())
        return false;
    engine::GameObject* camObject = Global::WORLD->gameObject()->Find("MainCamera");
    engine::Camera* camera = camObject ? camObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return false;
    engine::Vector2 p = Ostrel::Utility::InputUtil::Position();
    engine::Vector3 world = camera->ScreenToWorldPoint({p.x, p.y, 0});
    // Written before the bounds test, so on a click beside the map the caller gets false together
    // with the outside cell. The earlier returns leave it at (0, 0, 0).
    cell = tilemapTerrainForeground->WorldToCell(world);
    return IsInMapRange(cell);
}

void Feature_Map::SetTerrainInfo(Vector2Int cell) {
    if (!IsInMapRange(cell)) return;
    PrintCursor(cell);
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::UpdateTerrainInfo, TerrainOf(*currentMap, cell));
}

// ---- drawing the map

engine::TilePtr Feature_Map::TileOf(const std::shared_ptr<SO_Tile>& tile) {
    if (!tile) return nullptr;
    // Keyed by the definition's address, so a definition keeps one engine tile. Feature_Input
    // relies on this when it compares the range layer's tile with the overlays.
    if (auto it = tiles_.find(tile.get()); it != tiles_.end()) return it->second;
    engine::TilePtr made;
    // Without a running engine the tiles are still made, named and cached, but carry no sprites.
    const bool drawing = engine::Runtime::HasCurrent();
    if (!tile->animatedSprites.empty()) {
        auto animated = std::make_shared<engine::AnimatedTile>();
        // A frame whose sprite does not load is left out, so the animation can have fewer frames
        // than the definition lists.
        for (const auto& address : tile->animatedSprites)
            if (drawing)
                if (auto sprite = engine::Runtime::Current().graphics().LoadSprite(address))
                    animated->sprites.push_back(sprite);
        animated->framesPerSecond = tile->animationSpeed;
        made = animated;
    } else {
        made = std::make_shared<engine::Tile>();
    }
    made->name = tile->name;
    if (drawing && !tile->sprite.empty())
        made->sprite = engine::Runtime::Current().graphics().LoadSprite(tile->sprite);
    tiles_[tile.get()] = made;
    return made;
}

void Feature_Map::ClearMap() {
    // The cursor layer is not in this list, so a cursor already drawn survives the clearing.
    for (auto* layer : {tilemapTerrainForeground.get(), tilemapTerrainBackground.get(),
                        tilemapTerrainCastle.get(), tilemapHighLight.get(), tilemapRange.get()})
        if (layer) layer->ClearAllTiles();
    if (Global::DATA) Global::DATA->HadGenerateMap = false;
}

void Feature_Map::PrintMap(int levelID) {
    // Comes first because it also lowers HadGenerateMap, which then stays false until the three
    // terrain layers are painted.
    ClearMap();
    // The flood fill is given this ID, while the A* search is given the record itself, so both are
    // set together.
    mapID = levelID;
    currentMap = SO_Map::DB().At(levelID);
    auto paint = [this](engine::Tilemap* layer, const std::vector<Database_TileInfo>& records) {
        if (!layer) return;
        for (const auto& r : records)
            layer->SetTile({r.positionX, r.positionY, 0}, TileOf(SO_Tile::DB().At(r.tileName)));
    };
    paint(tilemapTerrainForeground.get(), currentMap->foregroundTiles);
    paint(tilemapTerrainBackground.get(), currentMap->backgroundTiles);
    paint(tilemapTerrainCastle.get(), currentMap->castleTiles);
    if (Global::DATA) Global::DATA->HadGenerateMap = true;
    if (auto* highlight = tilemapHighLight.get()) {
        engine::TilePtr tile = TileOf(Tiles().highlightRange);
        for (const Vector2Int c : currentMap->highlightPositionList) highlight->SetTile(Cell3(c), tile);
    }
}

void Feature_Map::PrintPlayerOriginPos(int levelID) {
    ClearRange();
    auto* range = tilemapRange.get();
    if (!range) return;
    // The start cells use the player's move overlay, so a click on one is classified as a click in
    // the player's move range.
    engine::TilePtr tile = TileOf(Tiles().moveRangePlayer);
    for (const Vector2Int c : SO_Level::DB().At(levelID)->positions) range->SetTile(Cell3(c), tile);
}

// ---- units on the map

engine::GameObject* Feature_Map::PrintRole(const nlohmann::json& roleTemplate, Vector2Int cell) {
    engine::GameObject* parent = roleParent.get();
    if (!parent) return nullptr;
    engine::GameObject* made = parent->scene()->Instantiate(roleTemplate, parent);
    // Placement goes through the bounds check: for a cell outside the map the unit is still
    // created and returned, but not moved.
    SetRolePosition(made, cell);
    return made;
}

void Feature_Map::SetRolePosition(engine::GameObject* object, Vector2Int cell) {
    if (!IsInMapRange(cell) || !object) return;
    engine::Vector3 corner = GetWorldPosition(cell);
    // Setting the world position can alter the local z, so the local depth is saved here and put
    // back afterwards.
    float depth = object->localPosition.z;
    // The half-unit offset moves from the cell's corner to its centre: a corner at (3, 2) puts the
    // unit at (3.5, 2.5).
    object->setPosition({corner.x + 0.5f, corner.y + 0.5f, object->position().z});
    object->localPosition.z = depth;
}

void Feature_Map::PrintRoleAtNewPosition(UI_Role_View* roleView, Vector2Int cell) {
    if (roleView) SetRolePosition(roleView->gameObject(), cell);
}

// ---- cursor and overlays

void Feature_Map::PrintCursor(Vector2Int cell) {
    if (!IsInMapRange(cell)) return;
    if (auto* cursor = tilemapCursor.get()) {
        // Clearing the layer first keeps a single cursor on the map.
        cursor->ClearAllTiles();
        cursor->SetTile(Cell3(cell), TileOf(Tiles().cursorTile));
    }
    cursorWorldPosition = GetWorldPosition(cell);
}

engine::TilePtr Feature_Map::RangeTileOf(EM_Faction faction) {
    switch (faction) {
        case EM_Faction::玩家:
            return TileOf(Tiles().moveRangePlayer);
        case EM_Faction::友方:
            return TileOf(Tiles().moveRangeFriend);
        case EM_Faction::敌人:
            return TileOf(Tiles().moveRangeEnemy);
        case EM_Faction::中立:
            return TileOf(Tiles().moveRangeNeutral);
        case EM_Faction::无:
            // No overlay for a unit without a faction; PrintMoveRange then draws nothing but still
            // reports success.
            return nullptr;
    }
    // Reached just by a value that matches none of the cases.
    throw std::out_of_range("faction");
}

bool Feature_Map::PrintMoveRange(int moveStep) {
    std::shared_ptr<Role> unit = Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
    if (!unit) return false;
    // Null for a step count of zero or less, which makes this method return false with the range
    // layer untouched.
    FloodFill::Result* result = GetMoveRange(unit, moveStep);
    if (!result) return false;
    engine::TilePtr tile = RangeTileOf(unit->Faction);
    auto* range = tilemapRange.get();
    const auto& flags = result->moveFlagInMap;
    // The flags are indexed by x first and then y, unlike the row-by-row terrain grid.
    for (size_t x = 0; x < flags.size(); ++x)
        for (size_t y = 0; y < flags[x].size(); ++y)
            if (flags[x][y] && tile && range) range->SetTile({int(x), int(y), 0}, tile);
    return true;
}

void Feature_Map::PrintActionRange(Feature_Data::EM_RoleAction roleAction) {
    using Action = Feature_Data::EM_RoleAction;
    std::shared_ptr<Role> unit = Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
    if (!unit || !currentMap) return;
    // Must run before the loop below, which reads the ActionRange list belonging to this action.
    unit->UpdateActionRange(roleAction);
    engine::TilePtr tile;
    switch (roleAction) {
        case Action::Attack:
            tile = TileOf(Tiles().attackRange);
            break;
        case Action::Heal:
            tile = TileOf(Tiles().healRange);
            break;
        case Action::Swap:
            tile = TileOf(Tiles().swapRange);
            break;
        case Action::Awake:
            tile = TileOf(Tiles().awakeRange);
            break;
        default:
            DebugUtil::LogError("错误的行动类型!");
            break;
    }
    auto* range = tilemapRange.get();
    if (!range) return;
    const Vector2Int from = unit->CellPosCurrent;
    for (int y = 0; y < currentMap->size.y; ++y)
        for (int x = 0; x < currentMap->size.x; ++x) {
            // ActionRange lists Manhattan distances, not a maximum. With 1 and 2 in the list and
            // the unit at (5, 5), cell (6, 6) is at distance 2 and gets painted, while (7, 6) at
            // distance 3 does not. A list holding just 2 leaves the neighbouring cells unpainted.
            const int d = std::abs(x - from.x) + std::abs(y - from.y);
            for (int r : unit->ActionRange)
                if (r == d) {
                    range->SetTile({x, y, 0}, tile);  // a null tile removes the range tile there
                    break;
                }
        }
}

void Feature_Map::PrintMoveArrow() {
    // Reads what the last A* search left in the shared object, so GetMinPath has to have finished
    // first.
    const auto& result = AStar::AS().aStarResult;
    const auto& m = result.movePositions;
    const auto& d = result.moveDirections;
    auto* range = tilemapRange.get();
    if (m.empty() || !range) return;
    const Vector2Int up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    auto& db = Tiles();
    // Draws each cell but the last, which gets the arrow head below. The second bound protects d[i
    // + 1] if there are fewer directions than cells.
    for (size_t i = 0; i + 1 < m.size() && i + 1 < d.size(); ++i) {
        const Vector2Int a = d[i], b = d[i + 1];
        // A piece is named after the two sides it joins, and the direction of arrival is the
        // opposite of the side it came from. Arriving rightwards means entering from the left, so
        // right followed by up takes the up-left piece. The cross remains for pairs not listed,
        // such as a reversal.
        std::shared_ptr<SO_Tile> piece = db.movePathCross;
        if ((a == left && b == left) || (a == right && b == right))
            piece = db.movePathLeftRight;
        else if ((a == up && b == up) || (a == down && b == down))
            piece = db.movePathUpDown;
        else if (a == left && b == down)
            piece = db.movePathDownRight;
        else if (a == left && b == up)
            piece = db.movePathUpRight;
        else if (a == right && b == down)
            piece = db.movePathDownLeft;
        else if (a == right && b == up)
            piece = db.movePathUpLeft;
        else if (a == down && b == left)
            piece = db.movePathUpLeft;
        else if (a == down && b == right)
            piece = db.movePathUpRight;
        else if (a == up && b == left)
            piece = db.movePathDownLeft;
        else if (a == up && b == right)
            piece = db.movePathDownRight;
        range->SetTile(Cell3(m[i]), TileOf(piece));
    }
    // Without directions this is (0, 0), which matches none of the four, so the path's end shows
    // the cross.
    const Vector2Int last = d.empty() ? Vector2Int{} : d.back();
    std::shared_ptr<SO_Tile> head = db.movePathCross;
    if (SameDirection(last, left))
        head = db.moveArrowLeft;
    else if (SameDirection(last, right))
        head = db.moveArrowRight;
    else if (SameDirection(last, up))
        head = db.moveArrowUp;
    else if (SameDirection(last, down))
        head = db.moveArrowDown;
    range->SetTile(Cell3(m.back()), TileOf(head));
}

void Feature_Map::ClearRange() {
    if (auto* range = tilemapRange.get()) range->ClearAllTiles();
}

void Feature_Map::ClearRangeAtPos(Vector2Int cell) {
    if (auto* range = tilemapRange.get()) range->SetTile(Cell3(cell), nullptr);
}

// ---- path algorithms

FloodFill::Result* Feature_Map::GetMoveRange(const std::shared_ptr<Role>& me, int moveStep) {
    // The search object is shared, so the result pointer returned below describes the latest fill
    // and a later one changes what it shows.
    FloodFill& ff = FloodFill::FF();
    ff.floodFillParam.mapID = mapID;
    ff.floodFillParam.moveStep = moveStep;
    ff.floodFillParam.removeStart = false;
    // A unit without a job searches with the empty move type.
    ff.floodFillParam.moveType = me->Job ? me->Job->moveType : EM_MoveType::无;
    ff.floodFillParam.startPosition = me->CellPosCurrent;
    if (moveStep < 0) {
        DebugUtil::LogError(me->Name + " 错误, 移动步数为负数! " + std::to_string(moveStep));
        return nullptr;
    }
    // Zero steps is an ordinary state and logged as information, a negative count as an error.
    // Callers have to handle null for both.
    if (moveStep == 0) {
        DebugUtil::Log(me->Name + " 移动步数为零! 已无法移动!", DebugUtil::淡蓝);
        return nullptr;
    }
    ff.Fill();
    return &ff.floodFillResult;
}

// The unit is taken by value so that it stays alive while the search is suspended. No path is
// returned: it is left in the shared AStar result, where PrintMoveArrow picks it up.
engine::Task<void> Feature_Map::GetMinPath(std::shared_ptr<Role> me, Vector2Int start, Vector2Int end,
                                           int moveStep, bool isIgnoreEnemyAtEndPos) {
    AStar& as = AStar::AS();
    // These fields live in the shared object too, so a further call replaces the parameters of the
    // one before.
    as.aStarParam.map = currentMap;
    as.aStarParam.startPoint = start;
    as.aStarParam.targetPoint = end;
    as.aStarParam.moveType = me->Job ? me->Job->moveType : EM_MoveType::无;
    as.aStarParam.moveStep = moveStep;
    as.aStarParam.isIgnoreEnemyAtEndPos = isIgnoreEnemyAtEndPos;
    as.aStarParam.enemyFactions = me->EnemyFactions;
    co_await as.GetPath();
}

}  // namespace Marovane::Runtime
