#pragma once
// The move range of a unit: every cell it can reach from its cell within its budget of terrain step
// costs, with the budget left at each cell. A cell held by an enemy of the operated unit costs
// Global::MAX and so blocks. One shared object serves every fill, one at a time, main thread only.
//
// The fill scans its node list in the order nodes were found and never queues a node twice: a cell
// reached again with more budget left has its step raised in place, but the cells already found from
// it keep their smaller values. The AI and the screens read the result as this fill makes it.
//
// Each fill reads a cell's terrain once, marks the enemies' cells once and finds a cell's node through
// a grid of node indices instead of searching the list.
#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_MoveType.h"
#include "Data/Vector2Int.h"

namespace Marovane::Runtime {

class FloodFill {
public:
    struct Param {
        int mapID = 0;
        int moveStep = 0;
        bool removeStart = false;
        EM_MoveType moveType = EM_MoveType::无;
        Vector2Int startPosition;
    };
    struct Node {
        Vector2Int position;
        int step = 0;
    };
    struct Result {
        // Width by height of the map, indexed [x][y]: the cell is reachable.
        std::vector<std::vector<bool>> moveFlagInMap;
        std::vector<Node> canMoveNodeList;
    };

    static FloodFill& FF();

    // Runs a fill with the current parameters; the answer is in floodFillResult.
    void Fill();

    // Global::MAX when a living enemy unit (a player unit only when on the map) stands on the cell,
    // else cost unchanged. Also asked by the A* search.
    static int EnemyFactionCost(const std::vector<EM_Faction>& enemyFactions, int cost, Vector2Int cell);
    // The same test for every cell of a width by height grid at once, indexed y * width + x: 1 where
    // EnemyFactionCost gives Global::MAX.
    static void EnemyCells(const std::vector<EM_Faction>& enemyFactions, int width, int height,
                           std::vector<uint8_t>& cells);

    Param floodFillParam;
    Result floodFillResult;
    std::vector<EM_Faction> enemyFactions;
    int checkIndex = 0;
    Node startNode;

private:
    void Examine(Vector2Int cell, int parentStep, int width, int height);

    std::vector<int> cost_;  // per cell, enemies included; kUnread until first asked
    std::vector<uint8_t> enemy_;
    std::vector<int> nodeAt_;  // per cell, the index of its node in the list, -1 for none
};

}  // namespace Marovane::Runtime
