// Loading all of content/ as the start-up does (scan, parse, fifteen kinds, link, validate), and the
// terrain lookup that the path search and the move range ask once per examined cell.
#include <benchmark/benchmark.h>

#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Map.h"

using namespace Marovane::Runtime;

static void BM_LoadAllContent(benchmark::State& state) {
    size_t issues = 0;
    for (auto _ : state) {
        ContentDatabase::ClearAll();
        DirectoryContentSource source(std::string(OSTREL_SOURCE_DIR) + "/content");
        auto result = ContentDatabase::Load(source, true);
        issues = result.issues.size();
        benchmark::DoNotOptimize(result);
    }
    if (issues) state.SkipWithError("the content has issues");
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

static void BM_TerrainLookupWholeMap(benchmark::State& state) {
    ContentDatabase::ClearAll();
    DirectoryContentSource source(std::string(OSTREL_SOURCE_DIR) + "/content");
    ContentDatabase::Load(source, true);
    const SO_Map& map = *SO_Map::DB().At(1);
    for (auto _ : state)
        for (int y = 0; y < map.size.y; ++y)
            for (int x = 0; x < map.size.x; ++x) benchmark::DoNotOptimize(map.Get(x, y));
    state.SetItemsProcessed(state.iterations() * map.size.x * map.size.y);
}
BENCHMARK(BM_TerrainLookupWholeMap);
