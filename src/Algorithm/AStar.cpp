#include "Algorithm/AStar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Algorithm/FloodFill.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Map.h"
#include "Feature/Global.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime {

namespace {

constexpr Vector2Int kSteps[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // Up, Left, Down, Right
constexpr int kUnread = INT_MIN;

int Manhattan(Vector2Int a, Vector2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

AStar& AStar::AS() {
    static AStar shared;
    return shared;
}

Vector2Int AStar::GetDirection(Vector2Int from, Vector2Int to) {
    if (from.x == to.x) return from.y < to.y ? Vector2Int{0, 1} : Vector2Int{0, -1};
    return from.x < to.x ? Vector2Int{1, 0} : Vector2Int{-1, 0};
}

engine::Task<void> AStar::GetPath() {
    Search();
    co_await engine::NextFrame();
}

void AStar::Reset() {
    aStarResult.minPath.clear();
    aStarResult.moveDirections.clear();
    aStarResult.movePositions.clear();
    for (auto& open : needVisitList) {
        open.nodes.clear();
        spare_.push_back(std::move(open.nodes));
    }
    needVisitList.clear();
    hadVisitedList.clear();
    nodes.clear();
    startNode = Node{-1, aStarParam.startPoint, 0, 0};
    targetNode = Node{-1, aStarParam.targetPoint, 0, 0};
}

int AStar::StepCost(size_t at, Vector2Int cell) {
    int& cost = stepCost_[at];
    if (cost == kUnread) {
        const SO_Tile_Info* info = terrain_       ? terrain_[at].get()
                                   : Global::MAP ? Global::MAP->TerrainInfoAt(cell)
                                                 : nullptr;
        // A cell without terrain is impassable for every move type.
        cost = info ? info->cost[aStarParam.moveType] : Global::MAX;
    }
    return cost;
}

void AStar::Append(const Node& n) {
    const int index = int(nodes.size());
    nodes.push_back(n);
    if (Inside(n.pos)) cells_[At(n.pos)] = {kOpen, index, n.totalCost};
    // Totals fall from front to back; a new total mostly lies near the back, the smallest.
    auto it = needVisitList.end();
    while (it != needVisitList.begin() && (it - 1)->total < n.totalCost) --it;
    if (it == needVisitList.begin() || (it - 1)->total != n.totalCost) {
        OpenTotal made{n.totalCost, 0, {}};
        if (!spare_.empty()) {
            made.nodes = std::move(spare_.back());
            spare_.pop_back();
        }
        it = needVisitList.insert(it, std::move(made)) + 1;
    }
    (it - 1)->nodes.push_back(index);
}

int AStar::TakeFirst() {
    while (!needVisitList.empty()) {
        OpenTotal& first = needVisitList.back();
        if (first.head == first.nodes.size()) {
            first.nodes.clear();
            spare_.push_back(std::move(first.nodes));
            needVisitList.pop_back();
            continue;
        }
        const int node = first.nodes[first.head++];
        const Vector2Int c = nodes[size_t(node)].pos;
        // Only the start can lie outside the map; it is never replaced.
        if (!Inside(c)) return node;
        CellState& cell = cells_[At(c)];
        if (cell.state != kOpen || cell.node != node) continue;  // replaced since
        cell.state = kClosed;
        return node;
    }
    return -1;
}

void AStar::Search() {
    Reset();
    if (!aStarParam.map) return;
    const SO_Map& map = *aStarParam.map;
    width_ = std::max(0, map.size.x);
    height_ = std::max(0, map.size.y);
    const size_t cells = size_t(width_) * size_t(height_);
    stepCost_.assign(cells, kUnread);
    cells_.assign(cells, CellState{});
    nodes.reserve(cells);
    hadVisitedList.reserve(cells);
    FloodFill::EnemyCells(aStarParam.enemyFactions, width_, height_, enemy_);
    terrain_ = Global::MAP ? Global::MAP->TerrainCells(map) : nullptr;

    const Vector2Int target = aStarParam.targetPoint;
    const bool ignoreEnemyAtTarget = aStarParam.isIgnoreEnemyAtEndPos;
    Append(startNode);
    for (int pi = TakeFirst(); pi >= 0; pi = TakeFirst()) {
        hadVisitedList.push_back(pi);
        const Node p = nodes[size_t(pi)];
        // The neighbours within the budget and not closed, in the order Up, Left, Down, Right (an
        // append changes only its own cell, so each neighbour is judged and appended in one pass).
        bool reached = false;
        for (const Vector2Int d : kSteps) {
            const Vector2Int c{p.pos.x + d.x, p.pos.y + d.y};
            if (!Inside(c)) continue;
            const size_t at = At(c);
            const int terrain = StepCost(at, c);
            const int cost = enemy_[at] && !(ignoreEnemyAtTarget && c == target) ? Global::MAX : terrain;
            // Costs are at most Global::MAX each and budgets at most Global::HALF_MAX in play; the sum
            // is taken in 64 bits so that no budget can overflow it.
            if (static_cast<long long>(p.usedCost) + cost > aStarParam.moveStep) continue;
            if (cells_[at].state == kClosed) continue;
            Node n{pi, c, p.usedCost + terrain, 0};
            n.totalCost = n.usedCost + Manhattan(c, target);
            if (cells_[at].state == kOpen && n.totalCost >= cells_[at].total) continue;
            if (c == target) {
                reached = true;
                aStarResult.usedCost = n.usedCost;
            }
            Append(n);
        }
        if (reached) {
            // The path: the target, p, then p's ancestors up to the start.
            aStarResult.minPath.push_back(target);
            for (int k = pi; k >= 0; k = nodes[size_t(k)].parent)
                aStarResult.minPath.push_back(nodes[size_t(k)].pos);
            for (size_t k = aStarResult.minPath.size() - 1; k >= 1; --k) {
                aStarResult.movePositions.push_back(aStarResult.minPath[k - 1]);
                aStarResult.moveDirections.push_back(
                    GetDirection(aStarResult.minPath[k], aStarResult.minPath[k - 1]));
            }
            return;
        }
    }
}

}  // namespace Marovane::Runtime
