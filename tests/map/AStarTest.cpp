// Pins the A* path search: the routes its tie-breaking takes on an open field (Up, Left, Down, Right
// and the earliest-appended node among equal totals), the costs over terrain, budgets just too small
// and just enough, enemies that block and the ignore flag for an enemy on the target, allies and dead
// or undeployed units that do not block, start equal to target, cells without terrain, and the
// awaited form that resumes at the next pump.
#include "map/MapFixture.h"
#include "support/Harness.h"

namespace map_tests {
namespace {

const Vector2Int U{0, 1}, D{0, -1}, L{-1, 0}, R{1, 0};

class AStarTest : public MapTest {
protected:
    const AStar::Result& Find(Vector2Int from, Vector2Int to, int budget, bool ignoreEnemyAtEnd = false,
                              std::vector<EM_Faction> enemies = {EM_Faction::敌人}) {
        AStar& as = AStar::AS();
        as.aStarParam.map = map.currentMap;
        as.aStarParam.startPoint = from;
        as.aStarParam.targetPoint = to;
        as.aStarParam.moveStep = budget;
        as.aStarParam.moveType = EM_MoveType::轻装甲;
        as.aStarParam.isIgnoreEnemyAtEndPos = ignoreEnemyAtEnd;
        as.aStarParam.enemyFactions = enemies;
        as.Search();
        return as.aStarResult;
    }
    const std::vector<std::string> field5 = {"11111", "11111", "11111", "11111", "11111"};
};

TEST_F(AStarTest, OpenFieldRoutesFollowTheNeighbourOrderAndTies) {
    Draw(1, field5);
    struct Case {
        Vector2Int from, to;
        std::vector<Vector2Int> cells, dirs;
        int cost;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {{0, 1}, {0, 2}, {1, 2}, {2, 2}}, {U, U, R, R}, 4},
        {{2, 2}, {0, 0}, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}, {L, L, D, D}, 4},
        {{0, 0}, {2, 1}, {{0, 1}, {1, 1}, {2, 1}}, {U, R, R}, 3},
        {{3, 3}, {3, 4}, {{3, 4}}, {U}, 1},  // one step: one cell, one direction
    };
    for (const auto& c : cases) {
        const auto& r = Find(c.from, c.to, 10);
        EXPECT_EQ(r.movePositions, c.cells)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_EQ(r.moveDirections, c.dirs);
        EXPECT_EQ(r.usedCost, c.cost);
        ASSERT_FALSE(r.minPath.empty());
        EXPECT_EQ(r.minPath.front(), c.to);  // target first, back to the start
        EXPECT_EQ(r.minPath.back(), c.from);
        EXPECT_EQ(r.minPath.size(), c.cells.size() + 1);
    }
}

TEST_F(AStarTest, TerrainCostsShapeThePathAndTheBudgetBoundsIt) {
    // A forest band (cost 3) with a plain gap on the right: the path goes round through the gap.
    Draw(1, {"11111", "33311", "11111"});
    const auto& r = Find({0, 0}, {0, 2}, 10);
    EXPECT_EQ(r.movePositions,
              (std::vector<Vector2Int>{{0, 1}, {0, 2}}));  // the first found, through the forest
    EXPECT_EQ(r.usedCost, 4);
    // Just too small and just enough for that route.
    EXPECT_TRUE(Find({0, 0}, {0, 2}, 3).movePositions.empty());
    EXPECT_EQ(Find({0, 0}, {0, 2}, 4).usedCost, 4);
}

TEST_F(AStarTest, WallsForceADetourAndCostTheirSteps) {
    Draw(1, {"1111", "1##1", "1#11", "1111"});
    const auto& r = Find({2, 1}, {2, 3}, 20);
    EXPECT_EQ(r.movePositions, (std::vector<Vector2Int>{{3, 1}, {3, 2}, {3, 3}, {2, 3}}));
    EXPECT_EQ(r.moveDirections, (std::vector<Vector2Int>{R, U, U, L}));
    EXPECT_EQ(r.usedCost, 4);
    EXPECT_TRUE(Find({2, 1}, {2, 3}, 3).movePositions.empty());
}

TEST_F(AStarTest, EnemiesBlockUnlessOnTheTargetWithTheIgnoreFlag) {
    Draw(1, {"111"});
    AddRobot(1, EM_Faction::敌人, {2, 0});
    EXPECT_TRUE(Find({0, 0}, {2, 0}, 10).movePositions.empty());
    const auto& r = Find({0, 0}, {2, 0}, 10, true);
    EXPECT_EQ(r.movePositions, (std::vector<Vector2Int>{{1, 0}, {2, 0}}));
    EXPECT_EQ(r.usedCost, 2);  // the terrain cost only, not the enemy's
    // With the AI's unlimited budget the enemy still blocks every cell but the target.
    roles.robots.Clear();
    AddRobot(1, EM_Faction::敌人, {1, 0});
    EXPECT_TRUE(Find({0, 0}, {2, 0}, Global::HALF_MAX, true).movePositions.empty());
}

TEST_F(AStarTest, AlliesAndUnitsOffTheMapOrDeadDoNotBlock) {
    Draw(1, {"111"});
    AddRobot(1, EM_Faction::友方, {1, 0});
    EXPECT_EQ(Find({0, 0}, {2, 0}, 10).usedCost, 2);
    roles.robots.Clear();
    AddRobot(1, EM_Faction::敌人, {1, 0}, /*dead*/ true);
    EXPECT_EQ(Find({0, 0}, {2, 0}, 10).movePositions.size(), 2u);
    // A player unit blocks an enemy's search only while it is on the map.
    AddPlayer(2, {1, 0}, /*onMap*/ false);
    EXPECT_EQ(Find({0, 0}, {2, 0}, 10, false, {EM_Faction::玩家}).movePositions.size(), 2u);
    roles.players.At(2)->IsGoMap = true;
    EXPECT_TRUE(Find({0, 0}, {2, 0}, 10, false, {EM_Faction::玩家}).movePositions.empty());
}

TEST_F(AStarTest, StartEqualToTargetAndCellsWithoutTerrainFindNoPath) {
    Draw(1, {"1.1"});
    EXPECT_TRUE(Find({0, 0}, {0, 0}, 10).minPath.empty());
    EXPECT_TRUE(Find({0, 0}, {2, 0}, Global::HALF_MAX).movePositions.empty());
}

TEST(AStarDirection, EqualXGoesUpOrDownEqualCellsGiveDown) {
    EXPECT_EQ(AStar::GetDirection({1, 1}, {1, 2}), U);
    EXPECT_EQ(AStar::GetDirection({1, 2}, {1, 1}), D);
    EXPECT_EQ(AStar::GetDirection({1, 1}, {1, 1}), D);
    EXPECT_EQ(AStar::GetDirection({1, 1}, {2, 5}), R);
    EXPECT_EQ(AStar::GetDirection({1, 1}, {0, 5}), L);
}

engine::Task<void> AwaitPath(std::shared_ptr<Role> unit, bool* done) {
    co_await Global::MAP->GetMinPath(unit, {0, 0}, {2, 2}, 10, false);
    *done = true;
}

TEST_F(AStarTest, GetMinPathFillsTheSearchFromTheUnitAndResumesAtTheNextPump) {
    testing_support::HeadlessEngine eng;
    Draw(1, field5);
    auto unit = AddPlayer(1, {0, 0});
    unit->EnemyFactions = {EM_Faction::敌人};
    AddRobot(2, EM_Faction::敌人, {0, 1});
    bool done = false;
    auto waiting = AwaitPath(unit, &done);
    EXPECT_FALSE(done);
    eng.Step();
    EXPECT_TRUE(done);
    // The enemy above the start pushes the route to the right first.
    EXPECT_EQ(AStar::AS().aStarResult.movePositions,
              (std::vector<Vector2Int>{{1, 0}, {1, 1}, {1, 2}, {2, 2}}));
}

}  // namespace
}  // namespace map_tests
