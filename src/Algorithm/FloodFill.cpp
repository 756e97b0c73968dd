/*
 * Spreads a movement budget outward from a start cell, using the result's node list as its own
 * work queue. Fill prepares the grids for the chosen map, seeds the list with the start and passes
 * the four neighbours of each listed node to Examine. Examine prices a cell on first contact, then
 * appends a node or raises the one already there, and the scan ends when it catches up with the
 * end of the list. floodFillParam must be set before Fill, and Examine relies on the grids that
 * Fill has just sized.
 */
#include "Algorithm/FloodFill.h"

#include <algorithm>
#include <climits>

#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

namespace {

// The order of the steps decides the order in which cells enter the node list, and so the order in
// which they are expanded.
constexpr Vector2Int kSteps[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // Up, Left, Down, Right
constexpr int kUnread = INT_MIN;

bool Contains(const std::vector<EM_Faction>& list, EM_Faction f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}

}  // namespace

FloodFill& FloodFill::FF() {
    static FloodFill shared;
    return shared;
}

int FloodFill::EnemyFactionCost(const std::vector<EM_Faction>& enemies, int cost, Vector2Int cell) {
    if (!Global::ROLE) return cost;
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && !p->IsDead && p->CellPosCurrent == cell && Contains(enemies, p->Faction))
            return Global::MAX;
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (!r->IsDead && r->CellPosCurrent == cell && Contains(enemies, r->Faction)) return Global::MAX;
    return cost;
}

void FloodFill::EnemyCells(const std::vector<EM_Faction>& enemies, int width, int height,
                           std::vector<uint8_t>& cells) {
    // Clamped before the casts below, since a negative size turned into size_t would ask for an
    // enormous grid.
    width = std::max(0, width);
    height = std::max(0, height);
    cells.assign(size_t(width) * size_t(height), 0);
    if (!Global::ROLE) return;
    auto mark = [&](Vector2Int c) {
        if (c.x >= 0 && c.x < width && c.y >= 0 && c.y < height)
            cells[size_t(c.y) * size_t(width) + size_t(c.x)] = 1;
    };
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && !p->IsDead && Contains(enemies, p->Faction)) mark(p->CellPosCurrent);
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (!r->IsDead && Contains(enemies, r->Faction)) mark(r->CellPosCurrent);
}

void FloodFill::Fill() {
    auto& list = floodFillResult.canMoveNodeList;
    list.clear();
    // The fill blocks on the enemies of the operated unit, whatever cell and move type it was given.
    // With no operated unit nothing blocks (rather than reading a unit that is not there).
    std::shared_ptr<Role> current =
        Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
    if (current) {
        current->UpdateEnemyFactions();
        enemyFactions = current->EnemyFactions;
    } else {
        enemyFactions.clear();
    }
    const SO_Map& map = *SO_Map::DB().At(floodFillParam.mapID);
    const int width = std::max(0, map.size.x), height = std::max(0, map.size.y);
    auto& flags = floodFillResult.moveFlagInMap;
    flags.resize(size_t(width));  // the columns keep their storage from fill to fill
    for (auto& column : flags) column.assign(size_t(height), false);
    const size_t cells = size_t(width) * size_t(height);
    cost_.assign(cells, kUnread);
    nodeAt_.assign(cells, -1);
    EnemyCells(enemyFactions, width, height, enemy_);

    startNode = Node{floodFillParam.startPosition, floodFillParam.moveStep};
    list.push_back(startNode);
    const Vector2Int s = startNode.position;
    const bool startInside = s.x >= 0 && s.x < width && s.y >= 0 && s.y < height;
    if (startInside) {
        flags[size_t(s.x)][size_t(s.y)] = true;
        // Registers the start as node 0, so a neighbour stepping back onto it finds this node
        // instead of appending a second one. A start outside the map has no grid entry but stays
        // in the list and is still expanded.
        nodeAt_[size_t(s.y) * size_t(width) + size_t(s.x)] = 0;
    }

    for (checkIndex = 0; checkIndex < int(list.size()); ++checkIndex) {
        // A copy, not a reference: Examine may append to the list, and the reallocation would
        // leave a reference dangling. The step is read only now, so a raise made before this point
        // still reaches the neighbours.
        const Node node = list[size_t(checkIndex)];
        for (const Vector2Int d : kSteps)
            Examine({node.position.x + d.x, node.position.y + d.y}, node.step, width, height);
    }
    // Removed only after the scan, because the start has to be expanded and nodeAt_ holds list
    // positions, which the erase shifts down by one.
    if (floodFillParam.removeStart) {
        list.erase(list.begin());
        if (startInside) flags[size_t(s.x)][size_t(s.y)] = false;
    }
}

void FloodFill::Examine(Vector2Int c, int parentStep, int width, int height) {
    if (c.x < 0 || c.x >= width || c.y < 0 || c.y >= height) return;
    const size_t at = size_t(c.y) * size_t(width) + size_t(c.x);
    // A reference, so the price worked out below is stored in the grid for later visits from other
    // neighbours.
    int& cost = cost_[at];
    if (cost == kUnread) {
        const SO_Tile_Info* info = Global::MAP ? Global::MAP->TerrainInfoAt(c) : nullptr;
        // A cell without terrain is impassable for every move type.
        cost = enemy_[at] ? Global::MAX : info ? info->cost[floodFillParam.moveType] : Global::MAX;
    }
    // Entering a cell may use up the budget exactly: with 3 left, a cost of 3 leaves 0 and the
    // cell is reachable, while a cost of 4 gives -1 and the cell is dropped without a node or
    // flag.
    const int left = parentStep - cost;
    if (left < 0) return;
    auto& list = floodFillResult.canMoveNodeList;
    if (nodeAt_[at] >= 0) {
        Node& n = list[size_t(nodeAt_[at])];
        if (n.step < left) n.step = left;
        return;
    }
    nodeAt_[at] = int(list.size());
    list.push_back(Node{c, left});
    floodFillResult.moveFlagInMap[size_t(c.x)][size_t(c.y)] = true;
}

}  // namespace Marovane::Runtime
