// Pins the level map's overlays and checks: the path pieces and arrow head of a straight-then-turn
// path, of a detour round a wall and of a single step; the move range drawn in the operated unit's
// faction tile and refused (nothing drawn) for a zero or negative budget with their log texts; the
// action range by Manhattan distance; the exact out-of-map error text; ClearMap keeping the cursor;
// PrintMap's layers and flag; the terrain record of a cell.
#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/LogSink.h"
#include "map/MapFixture.h"

namespace map_tests {
namespace {

using Ostrel::Utility::DebugUtil;

const Vector2Int U{0, 1}, D{0, -1}, L{-1, 0}, R{1, 0};

class MapOverlayTest : public MapTest {
protected:
    void SetPath(std::vector<Vector2Int> cells, std::vector<Vector2Int> dirs) {
        AStar::AS().aStarResult.movePositions = std::move(cells);
        AStar::AS().aStarResult.moveDirections = std::move(dirs);
    }
};

TEST_F(MapOverlayTest, PathPiecesJoinTheEdgesTheyCrossAndEndInAnArrow) {
    Draw(1, {"11111", "11111", "11111", "11111", "11111"});
    SetPath({{0, 1}, {0, 2}, {1, 2}, {2, 2}}, {U, U, R, R});
    map.PrintMoveArrow();
    EXPECT_EQ(RangeAt(0, 1), "movePath_UD");
    EXPECT_EQ(RangeAt(0, 2), "movePath_DR");
    EXPECT_EQ(RangeAt(1, 2), "movePath_LR");
    EXPECT_EQ(RangeAt(2, 2), "moveArrow_Right");
    EXPECT_EQ(map.tilemapRange->tileCount(), 4u);
    // A one-step path draws only an arrow head.
    map.ClearRange();
    SetPath({{3, 3}}, {D});
    map.PrintMoveArrow();
    EXPECT_EQ(RangeAt(3, 3), "moveArrow_Down");
    EXPECT_EQ(map.tilemapRange->tileCount(), 1u);
    // An empty path draws nothing.
    map.ClearRange();
    SetPath({}, {});
    map.PrintMoveArrow();
    EXPECT_EQ(map.tilemapRange->tileCount(), 0u);
}

TEST_F(MapOverlayTest, ADetourFoundByTheSearchIsDrawnPieceByPiece) {
    Draw(1, {"1111", "1##1", "1#11", "1111"});
    AStar& as = AStar::AS();
    as.aStarParam = {map.currentMap, 20, false, {2, 1}, {0, 2}, EM_MoveType::轻装甲, {}};
    as.Search();
    ASSERT_EQ(as.aStarResult.movePositions,
              (std::vector<Vector2Int>{{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}));
    map.PrintMoveArrow();
    const std::pair<Vector2Int, const char*> expected[] = {{{2, 0}, "movePath_UL"},
                                                           {{1, 0}, "movePath_LR"},
                                                           {{0, 0}, "movePath_UR"},
                                                           {{0, 1}, "movePath_UD"},
                                                           {{0, 2}, "moveArrow_Up"}};
    for (const auto& [cell, name] : expected)
        EXPECT_EQ(RangeAt(cell.x, cell.y), name) << cell.x << "," << cell.y;
}

TEST_F(MapOverlayTest, MoveRangeIsDrawnInTheFactionTileAndRefusedWithoutBudget) {
    Draw(1, {"111", "111", "111"});
    AddRobot(1, EM_Faction::中立, {1, 1});
    roles.CurrentRoleID = 1;
    EXPECT_TRUE(map.PrintMoveRange(1));
    EXPECT_EQ(map.tilemapRange->tileCount(), 5u);
    EXPECT_EQ(RangeAt(1, 2), "moveRange_Neutral");
    EXPECT_EQ(RangeAt(0, 0), "");
    map.ClearRange();
    engine::LogCapture capture;
    EXPECT_FALSE(map.PrintMoveRange(0));
    EXPECT_FALSE(map.PrintMoveRange(-2));
    EXPECT_EQ(map.tilemapRange->tileCount(), 0u);
    EXPECT_EQ(capture.Texts(),
              (std::vector<std::string>{DebugUtil::AddSign("敌兵 移动步数为零! 已无法移动!"),
                                        DebugUtil::AddSign("敌兵 错误, 移动步数为负数! -2")}));
}

TEST_F(MapOverlayTest, ActionRangeCoversTheCellsAtTheListedDistances) {
    Draw(1, {"11111", "11111", "11111", "11111", "11111"});
    auto sword = std::make_shared<SO_Item>();
    sword->最小范围 = 2;
    sword->最大范围 = 2;
    auto unit = AddPlayer(1, {2, 2});
    unit->UsableAttackWeapons.Add(1, std::make_shared<Item>(sword));
    roles.CurrentRoleID = 1;
    map.PrintActionRange(Feature_Data::EM_RoleAction::Attack);
    EXPECT_EQ(map.tilemapRange->tileCount(), 8u);  // the ring at distance 2
    EXPECT_EQ(RangeAt(2, 4), "ActionRange_Attack");
    EXPECT_EQ(RangeAt(3, 3), "ActionRange_Attack");
    EXPECT_EQ(RangeAt(2, 3), "");
}

TEST_F(MapOverlayTest, OutsideCellsLogTheBoundsErrorOnceAndAreRefused) {
    Draw(3, {"11111", "11111"});
    engine::LogCapture capture;
    EXPECT_FALSE(map.IsInMapRange(5, 1));
    EXPECT_EQ(map.GetTerrainInfo(-1, 0), nullptr);
    map.PrintCursor({0, 2});
    EXPECT_EQ(map.tilemapCursor->tileCount(), 0u);
    EXPECT_EQ(
        capture.Texts(),
        (std::vector<std::string>{
            DebugUtil::AddSign("错误! 位置 (5,1) 超出了关卡 3 的边界, 大小: (5, 2), 可用范围: (4,1)"),
            DebugUtil::AddSign("错误! 位置 (-1,0) 超出了关卡 3 的边界, 大小: (5, 2), 可用范围: (4,1)"),
            DebugUtil::AddSign("错误! 位置 (0,2) 超出了关卡 3 的边界, 大小: (5, 2), 可用范围: (4,1)")}));
    EXPECT_TRUE(map.IsInMapRange(4, 1));
    EXPECT_EQ(map.GetTerrainInfo(4, 1)->id, EM_Tile::平地);
}

TEST_F(MapOverlayTest, PrintMapPaintsTheLayersAndClearMapKeepsTheCursor) {
    Draw(1, {"12", "34"});
    EXPECT_TRUE(data.HadGenerateMap);
    EXPECT_EQ(map.tilemapTerrainBackground->tileCount(), 4u);
    EXPECT_EQ(map.tilemapTerrainBackground->GetTile({1, 0, 0})->name, "T_4");
    // The same tile asset is the same drawn tile on every cell.
    Draw(2, {"11"});
    EXPECT_EQ(map.tilemapTerrainBackground->GetTile({0, 0, 0}),
              map.tilemapTerrainBackground->GetTile({1, 0, 0}));
    map.PrintCursor({1, 0});
    map.ClearMap();
    EXPECT_FALSE(data.HadGenerateMap);
    EXPECT_EQ(map.tilemapTerrainBackground->tileCount(), 0u);
    EXPECT_EQ(map.tilemapCursor->GetTile({1, 0, 0})->name, "cursorTile");
    EXPECT_EQ(map.cursorWorldPosition.x, 1.0f);
    EXPECT_EQ(map.currentMap->id, 2);  // the map asset stays until the next PrintMap
}

}  // namespace
}  // namespace map_tests
