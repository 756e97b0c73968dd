#pragma once
// The path of a unit from a start cell to a target cell over the map's terrain, within a budget of
// step costs, around the unit's enemies. One shared object serves every search, one at a time.
//
// The search stops as soon as the target enters the open list, so the path is the first that
// reaches the target, not necessarily the cheapest. Neighbours are generated Up, Left, Down, Right
// and ties on the total go to the node appended first; the routes the game takes follow from that.
//
// The open list is a binary heap on (total, append number): every append, a replacing one too, takes
// a fresh number, so the heap's minimum is the list's first node with the smallest total. A replaced
// node stays in the heap and is skipped when it surfaces. Grids mark the open and closed cells, and
// each search reads a cell's terrain and the enemies' cells once.
//
// The search runs on the main thread (no game state is read from another thread); the awaiting
// caller resumes at the next pump, as it would after a search on the task pool.
#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_MoveType.h"
#include "Data/Vector2Int.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class SO_Map;

class AStar {
public:
    struct Node {
        std::shared_ptr<Node> parent;
        Vector2Int pos;
        int usedCost = 0;
        int totalCost = 0;
        unsigned sequence = 0;  // the append number in the open list
    };
    using NodePtr = std::shared_ptr<Node>;
    struct Param {
        std::shared_ptr<SO_Map> map;
        int moveStep = 0;
        bool isIgnoreEnemyAtEndPos = false;
        Vector2Int startPoint;
        Vector2Int targetPoint;
        EM_MoveType moveType = EM_MoveType::无;
        std::vector<EM_Faction> enemyFactions;
    };
    struct Result {
        int usedCost = 0;
        std::vector<Vector2Int> minPath;         // target first, back to the start (included)
        std::vector<Vector2Int> movePositions;   // from the first cell after the start to the target
        std::vector<Vector2Int> moveDirections;  // the step into each move position
    };

    static AStar& AS();

    // One search with the current parameters; aStarResult holds the answer when the task completes.
    engine::Task<void> GetPath();
    // The search itself, at once (the bench and the awaited form share it).
    void Search();

    // Up when the x values are equal and from.y < to.y, Down for other equal x (equal cells too);
    // otherwise Right when from.x < to.x, else Left.
    static Vector2Int GetDirection(Vector2Int from, Vector2Int to);

    NodePtr startNode;
    NodePtr targetNode;
    std::vector<NodePtr> needVisitList;  // a binary heap, replaced nodes included
    std::vector<NodePtr> hadVisitedList;
    Param aStarParam;
    Result aStarResult;

private:
    void Reset();
    void Neighbours(const NodePtr& p, std::vector<NodePtr>& out);
    int StepCost(size_t at, Vector2Int cell);
    void Append(NodePtr n);
    NodePtr TakeFirst();
    size_t At(Vector2Int c) const { return size_t(c.y) * size_t(width_) + size_t(c.x); }

    enum : uint8_t { kNone, kOpen, kClosed };
    int width_ = 0, height_ = 0;
    unsigned sequence_ = 0;
    std::vector<int> stepCost_;      // per cell, kUnread until first asked
    std::vector<uint8_t> enemy_;     // per cell: an enemy stands there
    std::vector<uint8_t> state_;     // per cell: kNone, kOpen, kClosed
    std::vector<unsigned> openSeq_;  // per open cell, the append number of its node in the list
    std::vector<int> openTotal_;     // per open cell, its node's total
};

}  // namespace Marovane::Runtime
