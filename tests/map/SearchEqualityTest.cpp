// Pins the path search and the flood fill to their plain list forms (map/LiteralSearch.h): on a few
// hundred random maps with walls, cells without terrain and living, dead and undeployed units of every
// faction, the same paths, directions and costs (with and without the ignore flag, small budgets and
// the AI's unlimited one), and the same node lists, steps and flags of the fill.
#include <random>

#include "map/LiteralSearch.h"
#include "map/MapFixture.h"

namespace map_tests {
namespace {

class SearchEqualityTest : public MapTest {
protected:
    std::mt19937 rng{20261229};
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // A random map of up to 24 x 20 cells, made current, with up to ten units on it.
    void RandomMap(int id) {
        const int w = Pick(1, 24), h = Pick(1, 20);
        static const char letters[] = "1111111222334#.";
        std::vector<std::string> rows(size_t(h), std::string(size_t(w), '1'));
        for (auto& row : rows)
            for (auto& c : row) c = letters[Pick(0, int(sizeof letters) - 2)];
        roles.players.Clear();
        roles.robots.Clear();
        Draw(id, rows);
        const EM_Faction factions[] = {EM_Faction::友方, EM_Faction::敌人, EM_Faction::中立};
        for (int u = 1, n = Pick(0, 10); u <= n; ++u) {
            const Vector2Int cell{Pick(0, w - 1), Pick(0, h - 1)};
            if (Pick(0, 2) == 0)
                AddPlayer(u, cell, Pick(0, 3) != 0, Pick(0, 4) == 0);
            else
                AddRobot(u, factions[Pick(0, 2)], cell, Pick(0, 4) == 0);
        }
        width = w;
        height = h;
        units = int(roles.players.size() + roles.robots.size());
    }
    Vector2Int AnyCell() { return {Pick(0, width - 1), Pick(0, height - 1)}; }

    int width = 0, height = 0, units = 0;
};

std::vector<EM_Faction> SomeFactions(int mask) {
    std::vector<EM_Faction> out;
    for (auto f : {EM_Faction::玩家, EM_Faction::友方, EM_Faction::敌人, EM_Faction::中立})
        if (mask & (1 << int(f))) out.push_back(f);
    return out;
}

TEST_F(SearchEqualityTest, PathsEqualTheListSearchOnRandomMaps) {
    int found = 0, searches = 0;
    for (int id = 1; id <= 300; ++id) {
        RandomMap(id);
        for (int k = 0; k < 8; ++k, ++searches) {
            AStar::Param param{map.currentMap,
                               Pick(0, 3) == 0 ? Global::HALF_MAX : Pick(0, 40),
                               Pick(0, 1) == 1,
                               AnyCell(),
                               AnyCell(),
                               EM_MoveType::轻装甲,
                               SomeFactions(Pick(0, 31))};
            const AStar::Result want = literal::Search(param);
            AStar::AS().aStarParam = param;
            AStar::AS().Search();
            const AStar::Result& got = AStar::AS().aStarResult;
            ASSERT_EQ(got.minPath, want.minPath) << "map " << id << " search " << k;
            ASSERT_EQ(got.movePositions, want.movePositions);
            ASSERT_EQ(got.moveDirections, want.moveDirections);
            if (!want.minPath.empty()) {
                ASSERT_EQ(got.usedCost, want.usedCost);
                ++found;
            }
        }
    }
    // Enough of the searches find a path for the comparison to mean something.
    EXPECT_GT(found, searches / 4);
}

TEST_F(SearchEqualityTest, MoveRangesEqualTheListFillOnRandomMaps) {
    size_t reached = 0;
    for (int id = 1; id <= 300; ++id) {
        RandomMap(id);
        for (int k = 0; k < 6; ++k) {
            const int unit = Pick(0, units);
            roles.CurrentRoleID = unit == 0 ? Global::MIN : unit;  // no operated unit: nothing blocks
            const FloodFill::Param param{id, Pick(0, 12), Pick(0, 1) == 1, EM_MoveType::轻装甲, AnyCell()};
            const FloodFill::Result want = literal::Fill(param);
            FloodFill::FF().floodFillParam = param;
            FloodFill::FF().Fill();
            const FloodFill::Result& got = FloodFill::FF().floodFillResult;
            ASSERT_EQ(got.moveFlagInMap, want.moveFlagInMap) << "map " << id << " fill " << k;
            ASSERT_EQ(got.canMoveNodeList.size(), want.canMoveNodeList.size());
            for (size_t i = 0; i < want.canMoveNodeList.size(); ++i) {
                ASSERT_EQ(got.canMoveNodeList[i].position, want.canMoveNodeList[i].position) << i;
                ASSERT_EQ(got.canMoveNodeList[i].step, want.canMoveNodeList[i].step) << i;
            }
            reached += want.canMoveNodeList.size();
        }
    }
    EXPECT_GT(reached, 3000u);  // the fills reach well beyond their start cells
}

}  // namespace
}  // namespace map_tests
