#pragma once
// The path of a unit from a start cell to a target cell over the map's terrain, within a budget of
// step costs, around the unit's enemies. One shared object serves every search, one at a time.
//
// The search stops as soon as the target enters the open list, so the path is the first that
// reaches the target, not necessarily the cheapest. Neighbours are generated Up, Left, Down, Right
// and ties on the total go to the node appended first; the routes the game takes follow from that.
//
// The open list keeps, for every total, its nodes in append order; the first node of the smallest
// total is the list's first node with the smallest total, as the list scan finds it. Every append, a
// replacing one too, adds a new node, and a replaced node stays listed and is skipped when it
// surfaces. Grids mark the open and closed cells, and each search reads a cell's terrain and the
// enemies' cells once.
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
class SO_Tile_Info;

class AStar {
public:
    // A node of the search; the nodes live in `nodes` and point to their parent by index there.
    struct Node {
        int parent = -1;  // -1 for the start
        Vector2Int pos;
        int usedCost = 0;
        int totalCost = 0;
    };
    // The open nodes of one total, in append order (a node's index in `nodes` is its append number),
    // from `head` on.
    struct OpenTotal {
        int total = 0;
        size_t head = 0;
        std::vector<int> nodes;
    };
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

    Node startNode;
    Node targetNode;
    std::vector<Node> nodes;               // every node of the last search; the start is the first
    std::vector<OpenTotal> needVisitList;  // by falling total; entries of replaced nodes included
    std::vector<int> hadVisitedList;       // the closed nodes in the order closed
    Param aStarParam;
    Result aStarResult;

private:
    void Reset();
    int StepCost(size_t at, Vector2Int cell);
    void Append(const Node& n);
    int TakeFirst();
    bool Inside(Vector2Int c) const { return c.x >= 0 && c.x < width_ && c.y >= 0 && c.y < height_; }
    size_t At(Vector2Int c) const { return size_t(c.y) * size_t(width_) + size_t(c.x); }

    enum : uint8_t { kNone, kOpen, kClosed };
    int width_ = 0, height_ = 0;
    std::vector<int> stepCost_;   // per cell, kUnread until first asked
    const std::shared_ptr<SO_Tile_Info>* terrain_ = nullptr;  // the map's terrain by cell, when at hand
    std::vector<uint8_t> enemy_;  // per cell: an enemy stands there
    struct CellState {
        uint8_t state = kNone;  // kNone, kOpen, kClosed
        int node = -1;          // an open cell's node
        int total = 0;          // and its total
    };
    std::vector<CellState> cells_;
    std::vector<std::vector<int>> spare_;  // emptied node lists of totals no longer open, for reuse
};

}  // namespace Marovane::Runtime
