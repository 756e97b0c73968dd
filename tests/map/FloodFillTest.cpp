// Pins the flood-fill move range: the node list in the order found with the budget left at each cell,
// including a cell whose step is raised after it has been expanded (the cells beyond it keep their
// smaller values, and a cell a cheaper route would reach stays out); the start alone when every
// neighbour is too dear; enemies of the operated unit block while allies and dead or undeployed units
// do not; impassable terrain and cells without terrain; removeStart.
#include "map/MapFixture.h"

namespace map_tests {
namespace {

struct Cell {
    Vector2Int pos;
    int step;
    bool operator==(const Cell&) const = default;
};
void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.pos.x << "," << c.pos.y << ") " << c.step;
}

class FloodFillTest : public MapTest {
protected:
    std::vector<Cell> Fill(Vector2Int start, int budget, bool removeStart = false) {
        FloodFill& ff = FloodFill::FF();
        ff.floodFillParam = {map.mapID, budget, removeStart, EM_MoveType::轻装甲, start};
        ff.Fill();
        std::vector<Cell> out;
        for (const auto& n : ff.floodFillResult.canMoveNodeList) out.push_back({n.position, n.step});
        return out;
    }
    bool Flag(int x, int y) { return FloodFill::FF().floodFillResult.moveFlagInMap[size_t(x)][size_t(y)]; }
};

TEST_F(FloodFillTest, ARaisedCellKeepsOneNodeAndWhatItReachedKeepsItsSmallerStep) {
    Draw(1, {"341", "144", "144", "111"});
    EXPECT_EQ(Fill({2, 1}, 5), (std::vector<Cell>{{{2, 1}, 5},
                                                  {{2, 2}, 1},
                                                  {{1, 1}, 1},
                                                  {{2, 0}, 4},
                                                  {{2, 3}, 0},
                                                  {{0, 1}, 1},
                                                  {{1, 0}, 3},
                                                  {{0, 0}, 2}}));
    EXPECT_FALSE(Flag(0, 2));  // a route of total cost 5 reaches it, the fill does not
    EXPECT_TRUE(Flag(0, 1));
}

TEST_F(FloodFillTest, ABudgetBelowEveryNeighbourGivesTheStartAlone) {
    Draw(1, {"444", "414", "444"});
    EXPECT_EQ(Fill({1, 1}, 3), (std::vector<Cell>{{{1, 1}, 3}}));
    EXPECT_EQ(Fill({1, 1}, 4).size(), 5u);
}

TEST_F(FloodFillTest, EnemiesOfTheOperatedUnitBlockOthersDoNot) {
    Draw(1, {"11111"});
    auto me = AddPlayer(1, {0, 0});
    roles.CurrentRoleID = 1;
    AddRobot(2, EM_Faction::敌人, {2, 0});
    auto cells = Fill({0, 0}, 4);
    EXPECT_EQ(cells, (std::vector<Cell>{{{0, 0}, 4}, {{1, 0}, 3}}));  // nothing beyond the enemy either
    EXPECT_EQ(me->EnemyFactions, (std::vector<EM_Faction>{EM_Faction::敌人, EM_Faction::中立}));  // refreshed
    // An ally stands in the range (callers exclude occupied cells themselves); a dead enemy does not block.
    roles.robots.Clear();
    AddRobot(2, EM_Faction::友方, {1, 0});
    AddRobot(3, EM_Faction::敌人, {3, 0}, /*dead*/ true);
    EXPECT_EQ(Fill({0, 0}, 4).size(), 5u);
    // The fill blocks on the operated unit's enemies, whatever start it is given.
    roles.robots.Clear();
    AddRobot(2, EM_Faction::敌人, {4, 0});
    auto cellsOf = [&](int budget) {
        std::vector<Vector2Int> out;
        for (const auto& c : Fill({2, 0}, budget)) out.push_back(c.pos);
        return out;
    };
    EXPECT_EQ(cellsOf(3), (std::vector<Vector2Int>{{2, 0}, {1, 0}, {3, 0}, {0, 0}}));
    roles.CurrentRoleID = 2;  // an enemy operates: the player unit blocks, the enemy's own cell does not
    EXPECT_EQ(cellsOf(3), (std::vector<Vector2Int>{{2, 0}, {1, 0}, {3, 0}, {4, 0}}));
    me->IsGoMap = false;  // a player unit off the map blocks nobody
    EXPECT_EQ(cellsOf(3).size(), 5u);
}

TEST_F(FloodFillTest, ImpassableTerrainAndCellsWithoutTerrainAreNeverEntered) {
    Draw(1, {"1#1", "1.1", "111"});
    auto cells = Fill({0, 2}, Global::HALF_MAX);
    EXPECT_EQ(cells.size(), 7u);
    EXPECT_FALSE(Flag(1, 2));
    EXPECT_FALSE(Flag(1, 1));
    // Move type 无 enters nothing.
    FloodFill::FF().floodFillParam = {1, Global::HALF_MAX, false, EM_MoveType::无, {0, 0}};
    FloodFill::FF().Fill();
    EXPECT_EQ(FloodFill::FF().floodFillResult.canMoveNodeList.size(), 1u);
}

TEST_F(FloodFillTest, RemoveStartLeavesTheStartOutOfListAndGrid) {
    Draw(1, {"111"});
    EXPECT_EQ(Fill({1, 0}, 1, true), (std::vector<Cell>{{{0, 0}, 0}, {{2, 0}, 0}}));
    EXPECT_FALSE(Flag(1, 0));
}

}  // namespace
}  // namespace map_tests
