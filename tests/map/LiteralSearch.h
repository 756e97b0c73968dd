/*
 * Answers the same parameter structs as AStar and FloodFill and returns their result structs, so
 * outcomes can be compared field by field. Both functions take terrain costs from the live
 * Global::MAP, while the bounds come from the map in the parameters or the map table, so these
 * must describe the same map before a call. Enemy blocking goes through
 * FloodFill::EnemyFactionCost in both. List order is part of the result, so reordering a scan or
 * an append can change routes and node lists.
 */
#pragma once
// The path search and the flood fill written the plain way, with lists searched from the front: the
// A* open list scanned for its first smallest total and searched by cell, the closed list searched by
// cell, every neighbour asking the terrain and every unit; the fill searching its node list for a cell
// to raise. The equality tests hold the game's faster forms to these on random maps.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Algorithm/AStar.h"
#include "Algorithm/FloodFill.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace map_tests::literal {

using namespace Marovane::Runtime;

inline constexpr Vector2Int kSteps[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // Up, Left, Down, Right

inline int TerrainCost(Vector2Int c, EM_MoveType type) {
    // No map or no terrain yields Global::MAX rather than 0, so such a cell is priced out instead
    // of being free.
    auto info = Global::MAP ? Global::MAP->GetTerrainInfo(c) : nullptr;
    return info ? info->cost[type] : Global::MAX;
}

// parent leads back towards the start, whose parent is null. Shared ownership keeps that chain
// alive after a node leaves the open list.
struct Node {
    std::shared_ptr<Node> parent;
    Vector2Int pos;
    int usedCost = 0;
    int totalCost = 0;
};
using NodePtr = std::shared_ptr<Node>;

inline AStar::Result Search(const AStar::Param& param) {
    AStar::Result result;
    if (!param.map) return result;
    const SO_Map& map = *param.map;
    const Vector2Int target = param.targetPoint;
    std::vector<NodePtr> open{std::make_shared<Node>(Node{nullptr, param.startPoint, 0, 0})};
    std::vector<NodePtr> closed;
    // The returned pointer refers to a slot inside the vector, so it is valid only until that list
    // is changed.
    auto find = [](std::vector<NodePtr>& list, Vector2Int c) -> NodePtr* {
        for (auto& n : list)
            if (n->pos == c) return &n;
        return nullptr;
    };
    while (!open.empty()) {
        size_t best = 0;
        // Strictly smaller keeps the earliest-appended node among equal totals.
        for (size_t i = 1; i < open.size(); ++i)
            if (open[i]->totalCost < open[best]->totalCost) best = i;
        NodePtr p = open[best];
        open.erase(open.begin() + long(best));
        closed.push_back(p);
        std::vector<NodePtr> around;
        for (const Vector2Int d : kSteps) {
            const Vector2Int c{p->pos.x + d.x, p->pos.y + d.y};
            if (c.x < 0 || c.x >= map.size.x || c.y < 0 || c.y >= map.size.y) continue;
            int cost = TerrainCost(c, param.moveType);
            if (!(param.isIgnoreEnemyAtEndPos && c == target))
                cost = FloodFill::EnemyFactionCost(param.enemyFactions, cost, c);
            // The sum is widened because adding a cost as large as Global::MAX could overflow int.
            if (static_cast<long long>(p->usedCost) + cost > param.moveStep) continue;
            if (find(closed, c)) continue;
            around.push_back(std::make_shared<Node>(Node{p, c, 0, 0}));
        }
        for (auto& n : around) {
            // Only terrain is charged here, so an ignored enemy on the target adds nothing. For
            // {0,0} to {2,2} on plain ground, the cell {0,1} gets 1 used plus 2 + 1 distance, a
            // total of 4.
            n->usedCost = p->usedCost + TerrainCost(n->pos, param.moveType);
            n->totalCost = n->usedCost + std::abs(n->pos.x - target.x) + std::abs(n->pos.y - target.y);
            NodePtr* there = find(open, n->pos);
            if (!there) {
                open.push_back(n);
            } else if (n->totalCost < (*there)->totalCost) {
                // A cheaper node goes to the end instead of taking over the old slot, so it now
                // loses ties to nodes already waiting.
                open.erase(open.begin() + (there - open.data()));
                open.push_back(n);
            }
        }
        // The search ends once the target is listed, not when it is picked. This is checked after
        // every expansion, so the target's parent is p. A start equal to the target sits in the
        // closed list and is never listed again, which gives an empty result.
        if (NodePtr* reached = find(open, target)) {
            result.usedCost = (*reached)->usedCost;
            result.minPath.push_back(target);
            for (const Node* k = p.get(); k; k = k->parent.get()) result.minPath.push_back(k->pos);
            // minPath runs from target to start, so it is walked backwards; stopping at 1 keeps k
            // - 1 valid and leaves the start out of movePositions.
            for (size_t k = result.minPath.size() - 1; k >= 1; --k) {
                result.movePositions.push_back(result.minPath[k - 1]);
                result.moveDirections.push_back(
                    AStar::GetDirection(result.minPath[k], result.minPath[k - 1]));
            }
            return result;
        }
    }
    return result;
}

inline FloodFill::Result Fill(const FloodFill::Param& param) {
    FloodFill::Result result;
    std::vector<EM_Faction> enemies;
    // Enemies are those of the operated unit, whatever the start cell; without such a unit nobody
    // blocks.
    if (auto current = Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr) {
        current->UpdateEnemyFactions();
        enemies = current->EnemyFactions;
    }
    const SO_Map& map = *SO_Map::DB().At(param.mapID);
    const int width = std::max(0, map.size.x), height = std::max(0, map.size.y);
    auto& flags = result.moveFlagInMap;
    flags.assign(size_t(width), std::vector<bool>(size_t(height), false));
    auto& list = result.canMoveNodeList;
    list.push_back({param.startPosition, param.moveStep});
    const Vector2Int s = param.startPosition;
    const bool startInside = s.x >= 0 && s.x < width && s.y >= 0 && s.y < height;
    if (startInside) flags[size_t(s.x)][size_t(s.y)] = true;
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, because push_back below may reallocate the list.
        const FloodFill::Node node = list[i];
        for (const Vector2Int d : kSteps) {
            const Vector2Int c{node.position.x + d.x, node.position.y + d.y};
            if (c.x < 0 || c.x >= width || c.y < 0 || c.y >= height) continue;
            const int cost = FloodFill::EnemyFactionCost(enemies, TerrainCost(c, param.moveType), c);
            const int left = node.step - cost;
            if (left < 0) continue;
            if (flags[size_t(c.x)][size_t(c.y)]) {
                // Raising a step does not expand the cell again. With rows 341, 144, 144, 111 and
                // budget 5 from {2,1}, {0,1} is expanded with 0 and later raised to 1 from {0,0},
                // yet {0,2} at cost 1 stays out.
                for (auto& n : list)
                    if (n.position == c && n.step < left) n.step = left;
                continue;
            }
            list.push_back({c, left});
            flags[size_t(c.x)][size_t(c.y)] = true;
        }
    }
    // The start can go only after the loop, which expands from it; it is still at index 0, as
    // nodes are only appended.
    if (param.removeStart) {
        list.erase(list.begin());
        if (startInside) flags[size_t(s.x)][size_t(s.y)] = false;
    }
    return result;
}

}  // namespace map_tests::literal
