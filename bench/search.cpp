// The map's searches on maps with terrain costs and units standing on them (enemies that block and
// allies that do not): A* corner to corner on 25 x 20 and 100 x 100, the same searches by a plain
// binary-heap Dijkstra (the yardstick, written here to read the terrain as A* does: the map's cached
// terrain grid, each cell's cost read once, and the enemies' cells marked once), and the flood fill on 25 x 20 with a budget of 8. After the run the
// ratio of A* to Dijkstra is printed for each size, whatever the output options (repetitions,
// aggregates only).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../tests/map/LiteralSearch.h"
#include "../tests/map/MapContent.h"
#include "Algorithm/AStar.h"
#include "Algorithm/FloodFill.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

using namespace Marovane::Runtime;

namespace {

// Terrain kinds with costs 1 to 4 (the tiles of letters '1' to '4'); the map is a fixed pattern of
// them with short wall-free bands.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::pair<EM_Tile, int> kinds[] = {
        {EM_Tile::平地, 1}, {EM_Tile::河流, 2}, {EM_Tile::森林, 3}, {EM_Tile::山脉, 4}};
    for (auto [kind, c] : kinds) {
        map_tests::LoadKind(kind, c);
        map_tests::LoadTile(char('0' + c), kind);
    }
    for (auto [id, w, h] : {std::tuple{1, 25, 20}, std::tuple{2, 100, 100}}) {
        nlohmann::json cells = nlohmann::json::array();
        uint32_t s = 12345;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                s = s * 1103515245u + 12345u;
                int c = (s >> 16) % 10 < 6 ? 1 : 2 + int((s >> 20) % 3);
                cells.push_back(
                    {{"positionX", x}, {"positionY", y}, {"tileName", map_tests::TileName(char('0' + c))}});
            }
        map_tests::LoadJson(&SO_Map::LoadAsset, "M" + std::to_string(id),
                            {{"id", id},
                             {"size", {{"x", w}, {"y", h}}},
                             {"highlightPositionList", nlohmann::json::array()},
                             {"foregroundTiles", nlohmann::json::array()},
                             {"backgroundTiles", nlohmann::json::array()},
                             {"castleTiles", nlohmann::json::array()},
                             {"algorithmTiles", cells}});
    }
    static Feature_Map map;
    static Feature_Role roles;
    Global::MAP = &map;
    Global::ROLE = &roles;
    // Forty units on the small map's cells and sixty more over the large one, every other an enemy;
    // none on the corners the searches join.
    auto asset = std::make_shared<SO_Role>();
    uint32_t s = 777;
    for (int id = 1; id <= 100; ++id) {
        const int span = id <= 40 ? 1 : 4;
        Vector2Int cell;
        do {
            s = s * 1103515245u + 12345u;
            cell = {int((s >> 8) % uint32_t(25 * span)), int((s >> 20) % uint32_t(20 * span))};
        } while ((cell.x == 0 && cell.y == 0) || (cell.x == 24 * span && cell.y == 19 * span));
        const EM_Faction faction = id % 2 ? EM_Faction::敌人 : EM_Faction::友方;
        roles.robots.Add(
            id, std::make_shared<Robot>(false, EM_Role::无, EM_RobotActionType::无, EM_RobotActionType::无,
                                        Vector2Int{}, false, 0, false, id, 20, "敌兵", EM_Gender::男性, asset,
                                        nullptr, true, "兵", 0, 1, faction, SeedInfo{}, cell, 0, false, false,
                                        true, false, std::vector<EM_Skill>{}));
    }
}

const std::vector<EM_Faction> kEnemies = {EM_Faction::敌人};

void UseMap(int id) {
    Global::MAP->currentMap = SO_Map::DB().At(id);
    Global::MAP->mapID = id;
}

void AStarCorner(benchmark::State& state) {
    Setup();
    const int id = int(state.range(0));
    UseMap(id);
    const auto map = SO_Map::DB().At(id);
    AStar& as = AStar::AS();
    as.aStarParam = {
        map,     Global::HALF_MAX, false, {0, 0}, {map->size.x - 1, map->size.y - 1}, EM_MoveType::轻装甲,
        kEnemies};
    for (auto _ : state) {
        as.Search();
        benchmark::DoNotOptimize(as.aStarResult.usedCost);
    }
    state.counters["cost"] = as.aStarResult.usedCost;
}

// The yardstick: Dijkstra with a binary heap, reading the terrain the way A* does (the map's cached grid
// when at hand, else the per-cell answer without a shared pointer copy; each cell's cost once) and the
// enemies' cells once.
int Dijkstra(const SO_Map& map, Vector2Int from, Vector2Int to) {
    const int w = map.size.x, h = map.size.y;
    std::vector<int> dist(size_t(w) * size_t(h), Global::MAX);
    using Entry = std::pair<int, int>;  // cost, cell index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    dist[size_t(from.y * w + from.x)] = 0;
    open.push({0, from.y * w + from.x});
    std::vector<uint8_t> enemy;
    FloodFill::EnemyCells(kEnemies, w, h, enemy);
    const std::shared_ptr<SO_Tile_Info>* terrain = Global::MAP->TerrainCells(map);
    std::vector<int> stepCost(size_t(w) * size_t(h), -1);
    auto costAt = [&](Vector2Int n) {
        const size_t at = size_t(n.y * w + n.x);
        int& cost = stepCost[at];
        if (cost < 0) {
            const SO_Tile_Info* info = terrain ? terrain[at].get() : Global::MAP->TerrainInfoAt(n);
            cost = enemy[at] ? Global::MAX : info ? info->cost[EM_MoveType::轻装甲] : Global::MAX;
        }
        return cost;
    };
    const Vector2Int steps[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        if (d > dist[size_t(i)]) continue;
        const Vector2Int c{i % w, i / w};
        if (c == to) return d;
        for (auto s : steps) {
            const Vector2Int n{c.x + s.x, c.y + s.y};
            if (n.x < 0 || n.x >= w || n.y < 0 || n.y >= h) continue;
            const int cost = costAt(n);
            const int nd = d + cost;
            int& best = dist[size_t(n.y * w + n.x)];
            if (nd < best) {
                best = nd;
                open.push({nd, n.y * w + n.x});
            }
        }
    }
    return -1;
}

void DijkstraCorner(benchmark::State& state) {
    Setup();
    const int id = int(state.range(0));
    UseMap(id);
    const auto map = SO_Map::DB().At(id);
    int cost = 0;
    for (auto _ : state) {
        cost = Dijkstra(*map, {0, 0}, {map->size.x - 1, map->size.y - 1});
        benchmark::DoNotOptimize(cost);
    }
    state.counters["cost"] = cost;
}

void FloodFill25x20(benchmark::State& state) {
    Setup();
    UseMap(1);
    FloodFill& ff = FloodFill::FF();
    ff.floodFillParam = {1, 8, false, EM_MoveType::轻装甲, {12, 10}};
    for (auto _ : state) {
        ff.Fill();
        benchmark::DoNotOptimize(ff.floodFillResult.canMoveNodeList.size());
    }
    state.counters["cells"] = double(ff.floodFillResult.canMoveNodeList.size());
}

BENCHMARK(AStarCorner)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DijkstraCorner)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloodFill25x20)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's CPU time per iteration by name and argument ("AStarCorner/1"), for the
// ratios (CPU time: the machine may be shared): the mean of its repetitions when they come as
// aggregates, else the average of the runs it saw.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            Times& t = times[r.run_name.function_name + "/" + r.run_name.args];
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "mean") t.mean = r.GetAdjustedCPUTime();
            } else if (!r.error_occurred) {
                t.sum += r.GetAdjustedCPUTime();
                ++t.count;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times {
        double mean = -1, sum = 0;
        int count = 0;
        double Value() const { return mean >= 0 ? mean : count ? sum / count : -1; }
    };
    std::map<std::string, Times> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"1", "2"}) {
        auto a = reporter.times.find(std::string("AStarCorner/") + size);
        auto d = reporter.times.find(std::string("DijkstraCorner/") + size);
        if (a == reporter.times.end() || d == reporter.times.end()) continue;
        if (a->second.Value() >= 0 && d->second.Value() > 0)
            std::printf("A* / Dijkstra on %s (CPU time): %.2f\n", size[0] == '1' ? "25x20" : "100x100",
                        a->second.Value() / d->second.Value());
    }
    // The corner routes of the bench against the plain list search they must equal.
    bool same = true;
    for (int id : {1, 2}) {
        Setup();
        UseMap(id);
        const auto map = SO_Map::DB().At(id);
        AStar& as = AStar::AS();
        as.aStarParam = {map,      Global::HALF_MAX,     false, {0, 0}, {map->size.x - 1, map->size.y - 1},
                         EM_MoveType::轻装甲, kEnemies};
        as.Search();
        const AStar::Result want = map_tests::literal::Search(as.aStarParam);
        same = same && as.aStarResult.usedCost == want.usedCost && as.aStarResult.minPath == want.minPath &&
               as.aStarResult.moveDirections == want.moveDirections;
    }
    std::printf("A* routes equal the plain list search's: %s\n", same ? "yes" : "NO");
    benchmark::Shutdown();
    return same ? 0 : 1;
}
