// Loading the whole content as the game does (the asset store opened on content/, the database
// feature's overlay tiles, configuration, fifteen kinds, links and validation, its frames stepped
// until loadOver) against the floor of the same files: reading every file that load read (once
// each) and parsing it with the same JSON parser into a document, nothing else. Both run side by side in every
// iteration, each timed by the thread's CPU clock, so a loaded machine weighs on both alike; the
// ratio is printed beside its goal, and beside it the floor of the files the load parsed (the rest
// it reads only to find their own labels). Then the content through a folder scan as the tools load it,
// and the terrain lookup that the path search and the move range ask once per examined cell.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Map.h"
#include "FigureReporter.h"
#include "Feature/Feature_Database.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace Marovane::Runtime;

namespace {

const std::string kContent = std::string(OSTREL_SOURCE_DIR) + "/content";

double ThreadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A file's bytes with as little as reading takes: open, fstat, one read of its size, close.
bool ReadWhole(const std::string& p, std::string& out) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    out.resize(size_t(st.st_size));
    size_t held = 0;
    while (held < out.size()) {
        const ssize_t n = ::read(fd, out.data() + held, out.size() - held);
        if (n <= 0) break;
        held += size_t(n);
    }
    ::close(fd);
    out.resize(held);
    return true;
}

// The game's load on a fresh store: true when it ended with loadOver.
bool LoadAsTheGame(engine::Runtime& rt) {
    ContentDatabase::ClearAll();
    rt.assets().Open(kContent);
    Feature_Database feature;
    feature.OnAdd();
    for (int frame = 0; frame < 600 && !feature.loadOver && !feature.loadError; ++frame) rt.RunFrame();
    return feature.loadOver;
}

size_t ReadAndParse(const std::vector<std::string>& files) {
    std::string bytes;
    size_t values = 0;
    for (const auto& f : files) {
        if (!ReadWhole(f, bytes)) continue;
        nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
        values += doc.size();
        benchmark::DoNotOptimize(doc);
    }
    return values;
}

void BM_ContentLoadAgainstTheFloor(benchmark::State& state) {
    engine::LogSink::Default().SetEcho(false);
    engine::Runtime rt(std::make_unique<engine::HeadlessPlatform>(1.0 / 60.0));
    double load = 0, floor = 0, parsedFloor = 0;
    size_t files = 0, reads = 0, parses = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        const bool over = LoadAsTheGame(rt);
        const double t1 = ThreadSeconds();
        if (!over) {
            state.SkipWithError("the content did not load");
            return;
        }
        std::vector<std::string> read;
        std::set<std::string> seen;
        for (const auto& f : rt.assets().ReadFiles())
            if (seen.insert(f).second) read.push_back(f);
        reads = rt.assets().ReadFiles().size();
        parses = rt.assets().ParsedFiles().size();
        const double t2 = ThreadSeconds();
        benchmark::DoNotOptimize(ReadAndParse(read));
        const double t3 = ThreadSeconds();
        benchmark::DoNotOptimize(ReadAndParse(rt.assets().ParsedFiles()));
        const double t4 = ThreadSeconds();
        load += t1 - t0;
        floor += t3 - t2;
        parsedFloor += t4 - t3;
        files = read.size();
    }
    const double n = double(state.iterations());
    state.counters["load_ms"] = load / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["parsed_floor_ms"] = parsedFloor / n * 1e3;
    state.counters["ratio"] = floor > 0 ? load / floor : 0;
    state.counters["files"] = double(files);
    state.counters["reads"] = double(reads);
    state.counters["parses"] = double(parses);
    ContentDatabase::ClearAll();
}
BENCHMARK(BM_ContentLoadAgainstTheFloor)->Unit(benchmark::kMillisecond);

void BM_LoadAllContentFromTheFolder(benchmark::State& state) {
    size_t issues = 0;
    for (auto _ : state) {
        ContentDatabase::ClearAll();
        DirectoryContentSource source(kContent);
        auto result = ContentDatabase::Load(source, true);
        issues = result.issues.size();
        benchmark::DoNotOptimize(result);
    }
    if (issues) state.SkipWithError("the content has issues");
}
BENCHMARK(BM_LoadAllContentFromTheFolder)->Unit(benchmark::kMillisecond);

void BM_TerrainLookupWholeMap(benchmark::State& state) {
    ContentDatabase::ClearAll();
    DirectoryContentSource source(kContent);
    ContentDatabase::Load(source, true);
    const SO_Map& map = *SO_Map::DB().At(1);
    for (auto _ : state)
        for (int y = 0; y < map.size.y; ++y)
            for (int x = 0; x < map.size.x; ++x) benchmark::DoNotOptimize(map.Get(x, y));
    state.SetItemsProcessed(state.iterations() * map.size.x * map.size.y);
}
BENCHMARK(BM_TerrainLookupWholeMap);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* name = "BM_ContentLoadAgainstTheFloor";
    const double files = reporter.Counter(name, "files");
    if (files > 0)
        std::printf("content load: %.1f ms CPU (%.0f reads, %.0f parses); reading and parsing the %.0f files it "
                    "read: %.1f ms CPU\n",
                    reporter.Counter(name, "load_ms"), reporter.Counter(name, "reads"),
                    reporter.Counter(name, "parses"), files, reporter.Counter(name, "floor_ms"));
    if (files > 0)
        std::printf("  (reading and parsing only the %.0f files it parsed: %.1f ms CPU)\n",
                    reporter.Counter(name, "parses"), reporter.Counter(name, "parsed_floor_ms"));
    bench_figures::PrintFigure("content load against its read-and-parse floor (CPU)",
                               reporter.Counter(name, "ratio"), 1.2, "x");
    benchmark::Shutdown();
    return 0;
}
