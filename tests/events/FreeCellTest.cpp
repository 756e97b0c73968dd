// Pins the free-cell search on level 1's map: the ring order within a distance (by x, then y, both
// rising), nearer rings first, the custom distances (0 and negatives find nothing, any positive one
// searches only its ring, beyond the automatic nine), the map's edges, units that block (living ones
// on the map) and those that do not (dead, benched), the job's move costs; and the search against a
// literal scan of every offset on random cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "events/EventsFixture.h"

namespace events_tests {
namespace {

class FreeCellTest : public EventsTest {
protected:
    // A job that may stand anywhere on the map (every cost is at most its allowance).
    SO_Job Anywhere() {
        SO_Job job = *SO_Job::DB().begin()->second;
        job.moveStep = 999999;
        return job;
    }
    void Block(Vector2Int cell) { roles.NewRole(Origin(EM_Role::霍克, EM_Faction::敌人), cell, true); }
};

TEST_F(FreeCellTest, ARingIsTriedByXThenY) {
    const SO_Job job = Anywhere();
    const Vector2Int c{10, 10};
    // Each cell found is taken by a unit, so the next search finds the next cell of the ring.
    const std::vector<Vector2Int> ring2 = {{8, 10},  {9, 9},  {9, 11},  {10, 8},
                                           {10, 12}, {11, 9}, {11, 11}, {12, 10}};
    std::vector<Vector2Int> found;
    Vector2Int pos;
    while (events.TryGetNewPositionAtDistance(c, job, pos, 2)) {
        found.push_back(pos);
        Block(pos);
    }
    EXPECT_EQ(found, ring2);
    EXPECT_EQ(pos, (Vector2Int{12, 10}));  // the last candidate tried
    const std::vector<Vector2Int> ring1 = {{9, 10}, {10, 9}, {10, 11}, {11, 10}};
    found.clear();
    while (events.TryGetNewPosition(c, job, pos)) {
        found.push_back(pos);
        Block(pos);
        if (found.size() == 4) break;
    }
    EXPECT_EQ(found, ring1);
    // Rings 1 and 2 are full: the automatic search goes on to ring 3, starting at (7, 10).
    ASSERT_TRUE(events.TryGetNewPosition(c, job, pos));
    EXPECT_EQ(pos, (Vector2Int{7, 10}));
}

TEST_F(FreeCellTest, CustomDistancesAndEdges) {
    const SO_Job job = Anywhere();
    Vector2Int pos{5, 5};
    struct Case {
        Vector2Int cell;
        int distance;
        bool found;
        Vector2Int pos;
    };
    const Case cases[] = {
        {{10, 10}, 0, false, {0, 0}}, {{10, 10}, -2, false, {0, 0}}, {{10, 10}, 3, true, {7, 10}},
        {{10, 10}, 12, true, {0, 8}}, {{0, 0}, -1, true, {0, 1}},    {{0, 0}, 2, true, {0, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(events.TryGetNewPosition(c.cell, job, pos, c.distance), c.found) << c.distance;
        EXPECT_EQ(pos, c.pos) << c.distance;
    }
    // The ring search at distance 0 tests the cell itself; a negative one tests nothing.
    EXPECT_TRUE(events.TryGetNewPositionAtDistance({4, 4}, job, pos, 0));
    EXPECT_EQ(pos, (Vector2Int{4, 4}));
    EXPECT_FALSE(events.TryGetNewPositionAtDistance({4, 4}, job, pos, -1));
    const Vector2Int size = SO_Map::DB().At(1)->size;
    EXPECT_FALSE(events.VerifyPosition(job, {-1, 0}));
    EXPECT_FALSE(events.VerifyPosition(job, {size.x, 0}));
    EXPECT_FALSE(events.VerifyPosition(job, {0, size.y}));
    EXPECT_TRUE(events.VerifyPosition(job, {size.x - 1, size.y - 1}));
}

TEST_F(FreeCellTest, WhoBlocksACellAndWhatTheJobMayEnter) {
    const SO_Job job = Anywhere();
    auto dead = roles.NewRole(Origin(EM_Role::霍克, EM_Faction::敌人), {3, 3}, true);
    dead->IsDead = true;
    roles.NewRole(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {3, 4}, false);
    roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {3, 5}, true);
    EXPECT_TRUE(events.VerifyPosition(job, {3, 3}));
    EXPECT_TRUE(events.VerifyPosition(job, {3, 4}));
    EXPECT_FALSE(events.VerifyPosition(job, {3, 5}));
    // A cost equal to the allowance passes, one above it does not.
    SO_Job tight = job;
    const int cost = map.GetTerrainInfo(Vector2Int{6, 6})->cost[tight.moveType];
    tight.moveStep = cost;
    EXPECT_TRUE(events.VerifyPosition(tight, {6, 6}));
    tight.moveStep = cost - 1;
    EXPECT_FALSE(events.VerifyPosition(tight, {6, 6}));
    // Nothing within nine rings passes for a job that can enter nothing.
    tight.moveStep = -1;
    Vector2Int pos;
    EXPECT_FALSE(events.TryGetNewPosition({6, 6}, tight, pos));
}

// The search as the rule reads: every offset of the square, those on the ring, in loop order.
bool LiteralRing(const Feature_Event& ev, Vector2Int cell, const SO_Job& job, Vector2Int& pos, int d) {
    for (int dx = -d; dx <= d; ++dx)
        for (int dy = -d; dy <= d; ++dy) {
            if (std::abs(dx) + std::abs(dy) != d) continue;
            pos = {cell.x + dx, cell.y + dy};
            if (ev.VerifyPosition(job, pos)) return true;
        }
    return false;
}

TEST_F(FreeCellTest, TheSearchMatchesALiteralScanOnRandomCells) {
    std::mt19937 random(23);
    SO_Job job = Anywhere();
    const Vector2Int size = SO_Map::DB().At(1)->size;
    for (int i = 0; i < 40; ++i) Block({int(random() % size.x), int(random() % size.y)});
    for (int i = 0; i < 300; ++i) {
        Vector2Int cell{int(random() % (size.x + 4)) - 2, int(random() % (size.y + 4)) - 2};
        int d = int(random() % 6);
        job.moveStep = int(random() % 4);
        Vector2Int a, b;
        bool fa = events.TryGetNewPositionAtDistance(cell, job, a, d);
        bool fb = LiteralRing(events, cell, job, b, d);
        ASSERT_EQ(fa, fb) << cell.x << "," << cell.y << " d " << d;
        ASSERT_EQ(a, b) << cell.x << "," << cell.y << " d " << d;
    }
}

}  // namespace
}  // namespace events_tests
