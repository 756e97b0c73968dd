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

// The heap's order: the smaller total first, then the earlier append.
bool Later(const AStar::NodePtr& a, const AStar::NodePtr& b) {
    return a->totalCost != b->totalCost ? a->totalCost > b->totalCost : a->sequence > b->sequence;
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
    needVisitList.clear();
    hadVisitedList.clear();
    startNode = std::make_shared<Node>(Node{nullptr, aStarParam.startPoint, 0, 0});
    targetNode = std::make_shared<Node>(Node{nullptr, aStarParam.targetPoint, 0, 0});
}

int AStar::StepCost(size_t at, Vector2Int cell) {
    int& cost = stepCost_[at];
    if (cost == kUnread) {
        auto info = Global::MAP ? Global::MAP->GetTerrainInfo(cell) : nullptr;
        // A cell without terrain is impassable for every move type.
        cost = info ? info->cost[aStarParam.moveType] : Global::MAX;
    }
    return cost;
}

void AStar::Neighbours(const NodePtr& p, std::vector<NodePtr>& out) {
    out.clear();
    for (const Vector2Int d : kSteps) {
        const Vector2Int c{p->pos.x + d.x, p->pos.y + d.y};
        if (c.x < 0 || c.x >= width_ || c.y < 0 || c.y >= height_) continue;
        const size_t at = At(c);
        int cost = StepCost(at, c);
        if (!(aStarParam.isIgnoreEnemyAtEndPos && c == aStarParam.targetPoint) && enemy_[at])
            cost = Global::MAX;
        // Costs are at most Global::MAX each and budgets at most Global::HALF_MAX in play; the sum is
        // taken in 64 bits so that no budget can overflow it.
        if (static_cast<long long>(p->usedCost) + cost > aStarParam.moveStep) continue;
        if (state_[at] == kClosed) continue;
        out.push_back(std::make_shared<Node>(Node{p, c, 0, 0}));
    }
}

void AStar::Append(NodePtr n) {
    n->sequence = sequence_++;
    if (n->pos.x >= 0 && n->pos.x < width_ && n->pos.y >= 0 && n->pos.y < height_) {
        const size_t at = At(n->pos);
        state_[at] = kOpen;
        openSeq_[at] = n->sequence;
        openTotal_[at] = n->totalCost;
    }
    needVisitList.push_back(std::move(n));
    std::push_heap(needVisitList.begin(), needVisitList.end(), Later);
}

AStar::NodePtr AStar::TakeFirst() {
    while (!needVisitList.empty()) {
        std::pop_heap(needVisitList.begin(), needVisitList.end(), Later);
        NodePtr p = std::move(needVisitList.back());
        needVisitList.pop_back();
        const Vector2Int c = p->pos;
        // Only the start can lie outside the map; it is never replaced.
        if (c.x < 0 || c.x >= width_ || c.y < 0 || c.y >= height_) return p;
        const size_t at = At(c);
        if (state_[at] != kOpen || openSeq_[at] != p->sequence) continue;  // replaced since
        state_[at] = kClosed;
        return p;
    }
    return nullptr;
}

void AStar::Search() {
    Reset();
    if (!aStarParam.map) return;
    const SO_Map& map = *aStarParam.map;
    width_ = std::max(0, map.size.x);
    height_ = std::max(0, map.size.y);
    const size_t cells = size_t(width_) * size_t(height_);
    stepCost_.assign(cells, kUnread);
    state_.assign(cells, kNone);
    openSeq_.assign(cells, 0);
    openTotal_.assign(cells, 0);
    enemy_ = FloodFill::EnemyCells(aStarParam.enemyFactions, width_, height_);
    sequence_ = 0;

    const Vector2Int target = aStarParam.targetPoint;
    Append(startNode);
    std::vector<NodePtr> around;
    while (NodePtr p = TakeFirst()) {
        hadVisitedList.push_back(p);
        Neighbours(p, around);
        const Node* reached = nullptr;
        for (auto& n : around) {
            const size_t at = At(n->pos);
            n->usedCost = p->usedCost + StepCost(at, n->pos);
            n->totalCost = n->usedCost + Manhattan(n->pos, target);
            if (state_[at] == kOpen && n->totalCost >= openTotal_[at]) continue;
            if (n->pos == target) reached = n.get();
            Append(n);
        }
        if (reached) {
            aStarResult.usedCost = reached->usedCost;
            // The path: the target, p, then p's ancestors up to the start.
            aStarResult.minPath.push_back(target);
            for (const Node* k = p.get(); k; k = k->parent.get()) aStarResult.minPath.push_back(k->pos);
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
