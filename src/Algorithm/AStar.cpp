#include "Algorithm/AStar.h"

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

int Manhattan(Vector2Int a, Vector2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

template <class List>
typename List::value_type* FindAt(List& list, Vector2Int cell) {
    for (auto& n : list)
        if (n->pos == cell) return &n;
    return nullptr;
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

int AStar::StepCost(Vector2Int cell) const {
    auto info = Global::MAP ? Global::MAP->GetTerrainInfo(cell) : nullptr;
    // A cell without terrain is impassable for every move type.
    return info ? info->cost[aStarParam.moveType] : Global::MAX;
}

void AStar::Neighbours(const NodePtr& p, std::vector<NodePtr>& out) const {
    out.clear();
    const SO_Map& map = *aStarParam.map;
    for (const Vector2Int d : kSteps) {
        const Vector2Int c{p->pos.x + d.x, p->pos.y + d.y};
        if (c.x < 0 || c.x >= map.size.x || c.y < 0 || c.y >= map.size.y) continue;
        int cost = StepCost(c);
        if (!(aStarParam.isIgnoreEnemyAtEndPos && c == aStarParam.targetPoint))
            cost = FloodFill::EnemyFactionCost(aStarParam.enemyFactions, cost, c);
        // Costs are at most Global::MAX each and budgets at most Global::HALF_MAX in play; the sum is
        // taken in 64 bits so that no budget can overflow it.
        if (static_cast<long long>(p->usedCost) + cost > aStarParam.moveStep) continue;
        bool closed = false;
        for (const auto& h : hadVisitedList)
            if (h->pos == c) {
                closed = true;
                break;
            }
        if (closed) continue;
        out.push_back(std::make_shared<Node>(Node{p, c, 0, 0}));
    }
}

void AStar::Search() {
    Reset();
    if (!aStarParam.map) return;
    const Vector2Int target = aStarParam.targetPoint;
    needVisitList.push_back(startNode);
    std::vector<NodePtr> around;
    while (!needVisitList.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < needVisitList.size(); ++i)
            if (needVisitList[i]->totalCost < needVisitList[best]->totalCost) best = i;
        NodePtr p = needVisitList[best];
        needVisitList.erase(needVisitList.begin() + long(best));
        hadVisitedList.push_back(p);
        Neighbours(p, around);
        for (auto& n : around) {
            n->usedCost = p->usedCost + StepCost(n->pos);
            n->totalCost = n->usedCost + Manhattan(n->pos, target);
            auto* open = FindAt(needVisitList, n->pos);
            if (!open) {
                needVisitList.push_back(n);
            } else if (n->totalCost < (*open)->totalCost) {
                needVisitList.erase(needVisitList.begin() + (open - needVisitList.data()));
                needVisitList.push_back(n);
            }
        }
        if (auto* reached = FindAt(needVisitList, target)) {
            aStarResult.usedCost = (*reached)->usedCost;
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
