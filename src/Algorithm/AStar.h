#pragma once
// The path of a unit from a start cell to a target cell over the map's terrain, within a budget of
// step costs, around the unit's enemies. One shared object serves every search, one at a time.
//
// The search stops as soon as the target enters the open list, so the path is the first that
// reaches the target, not necessarily the cheapest. Neighbours are generated Up, Left, Down, Right
// and ties on the total go to the node appended first; the routes the game takes follow from that.
//
// The search runs on the main thread (no game state is read from another thread); the awaiting
// caller resumes at the next pump, as it would after a search on the task pool.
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
    std::vector<NodePtr> needVisitList;
    std::vector<NodePtr> hadVisitedList;
    Param aStarParam;
    Result aStarResult;

private:
    void Reset();
    void Neighbours(const NodePtr& p, std::vector<NodePtr>& out) const;
    int StepCost(Vector2Int cell) const;
};

}  // namespace Marovane::Runtime
