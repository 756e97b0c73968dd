// Pins the map's terrain answers, kept per cell of the current map, to the plain lookup through the
// tile and terrain tables (Feature_Map::TerrainOf) with the placed terrain answering first: the same
// record for every cell while terrain is placed and cleared, tiles and terrain kinds are loaded
// again with other contents, the tile table is emptied and the current map changes; the whole grid
// handed to the searches holds the same records and is handed out only while nothing is placed.
#include <random>

#include "map/MapFixture.h"

namespace map_tests {
namespace {

class TerrainGridTest : public MapTest {
protected:
    std::mt19937 rng{1229};
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // The lookup the kept answers stand for.
    std::shared_ptr<SO_Tile_Info> Literal(Vector2Int cell) const {
        if (auto it = placed.find(cell); it != placed.end()) return it->second;
        const auto& m = map.currentMap;
        if (!m || cell.x < 0 || cell.y < 0 || cell.x >= m->size.x || cell.y >= m->size.y) return nullptr;
        return Feature_Map::TerrainOf(*m, cell);
    }
    void Place(Vector2Int cell, std::shared_ptr<SO_Tile_Info> info) {
        placed[cell] = info;
        map.SetTerrainInfo(cell, info);
    }
    // A tile of letter `letter` loaded again, now of the kind of letter `as`.
    void ReloadTile(char letter, char as) {
        for (const auto& t : Terrains())
            if (t.letter == as) LoadTile(letter, t.kind);
    }
    std::unordered_map<Vector2Int, std::shared_ptr<SO_Tile_Info>> placed;
};

TEST_F(TerrainGridTest, EveryCellAnswersAsTheTableLookupThroughChanges) {
    static const char letters[] = "11112234#.x";  // 'x' names a tile that is never loaded
    for (int id = 1; id <= 3; ++id) {
        const int w = Pick(1, 14), h = Pick(1, 12);
        std::vector<std::string> rows(size_t(h), std::string(size_t(w), '1'));
        for (auto& row : rows)
            for (auto& c : row) c = letters[Pick(0, int(sizeof letters) - 2)];
        AddMap(id, rows);
    }
    map.currentMap = SO_Map::DB().At(1);
    int checked = 0;
    for (int step = 0; step < 600; ++step) {
        const auto& m = *map.currentMap;
        switch (Pick(0, 9)) {
            case 0:
                Place({Pick(0, m.size.x - 1), Pick(0, m.size.y - 1)},
                      Pick(0, 3) ? SO_Tile_Info::DB().At(Terrains()[size_t(Pick(0, 4))].kind) : nullptr);
                break;
            case 1:
                if (Pick(0, 3) == 0) {
                    placed.clear();
                    map.ClearTerrain();
                }
                break;
            case 2:
                ReloadTile("1234#"[Pick(0, 4)], "1234#"[Pick(0, 4)]);
                break;
            case 3:
                LoadKind(Terrains()[size_t(Pick(0, 4))].kind, Pick(1, 9));
                break;
            case 4:
                map.currentMap = SO_Map::DB().At(Pick(1, 3));
                break;
            case 5:
                if (Pick(0, 5) == 0) SO_Tile::Clear();
                break;
            default:
                break;
        }
        // The whole grid at once: only for the current map and while no terrain is placed.
        const auto* cells = map.TerrainCells(*map.currentMap);
        ASSERT_EQ(cells == nullptr, !placed.empty()) << "step " << step;
        for (int id = 1; id <= 3; ++id)
            if (SO_Map::DB().At(id) != map.currentMap) ASSERT_EQ(map.TerrainCells(*SO_Map::DB().At(id)), nullptr);
        for (int y = 0; y < map.currentMap->size.y; ++y)
            for (int x = 0; x < map.currentMap->size.x; ++x) {
                const auto want = Literal({x, y});
                ASSERT_EQ(map.GetTerrainInfo({x, y}), want) << "step " << step << " cell " << x << "," << y;
                ASSERT_EQ(map.TerrainInfoAt({x, y}), want.get()) << "step " << step;
                if (cells) ASSERT_EQ(cells[size_t(y) * size_t(map.currentMap->size.x) + size_t(x)], want);
                ++checked;
            }
    }
    EXPECT_GT(checked, 10000);
}

TEST_F(TerrainGridTest, PlacedTerrainAnswersOutsideTheMapAndNothingElseDoes) {
    Draw(1, {"12", "34"});
    const auto forest = SO_Tile_Info::DB().At(EM_Tile::森林);
    map.SetTerrainInfo({5, 5}, forest);
    EXPECT_EQ(map.GetTerrainInfo({5, 5}), forest);
    EXPECT_EQ(map.TerrainInfoAt({-1, 0}), nullptr);
    EXPECT_EQ(map.GetTerrainInfo({2, 0}), nullptr);
    EXPECT_EQ(map.GetTerrainInfo({0, 0})->id, EM_Tile::森林);  // the lower left, '3'
    EXPECT_EQ(map.TerrainInfoAt({1, 1})->id, EM_Tile::河流);   // the upper right, '2'
}

}  // namespace
}  // namespace map_tests
