// Loading the whole content as the game does (the asset store opened on content/, the database
// feature's overlay tiles, configuration, fifteen kinds, links and validation, its frames stepped
// until loadOver) against the floor of the same files: reading every file that load read (once
// each) and parsing it with the same JSON parser into a document, nothing else. Both run side by
// side in every iteration, each timed by the process's CPU clock (all its threads), so a loaded
// machine weighs on both alike; the ratio is printed beside its goal, and beside it the floor of the
// files the load parsed (the rest it reads only to find their own labels). Then the JSON parsers on
// those files, the content through a folder scan as the tools load it, and the terrain lookup that
// the path search and the move range ask once per examined cell.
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

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <simdjson.h>

#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Map.h"
#include "FigureReporter.h"
#include "Feature/Feature_Database.h"
#include "engine/assets/FastJson.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace Marovane::Runtime;

namespace {

const std::string kContent = std::string(OSTREL_SOURCE_DIR) + "/content";

// The process's CPU time: the asset store reads files on a few threads of its own.
double CpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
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
        const double t0 = CpuSeconds();
        const bool over = LoadAsTheGame(rt);
        const double t1 = CpuSeconds();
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
        const double t2 = CpuSeconds();
        benchmark::DoNotOptimize(ReadAndParse(read));
        const double t3 = CpuSeconds();
        benchmark::DoNotOptimize(ReadAndParse(rt.assets().ParsedFiles()));
        const double t4 = CpuSeconds();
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

// The parsers on the bytes of the files the game's load parses, read beforehand: nlohmann-json (the
// game's document), simdjson walked into that same document (what the asset store reads with),
// RapidJSON's reader building it, and for scale RapidJSON's and simdjson's own documents.
const std::vector<std::string>& ParsedTexts() {
    static const std::vector<std::string> texts = [] {
        engine::LogSink::Default().SetEcho(false);
        engine::Runtime rt(std::make_unique<engine::HeadlessPlatform>(1.0 / 60.0));
        LoadAsTheGame(rt);
        ContentDatabase::ClearAll();
        std::vector<std::string> out;
        for (const auto& f : rt.assets().ParsedFiles()) {
            std::string bytes;
            if (ReadWhole(f, bytes)) out.push_back(std::move(bytes));
        }
        return out;
    }();
    return texts;
}

void CountBytes(benchmark::State& state, const std::vector<std::string>& texts) {
    size_t bytes = 0;
    for (const auto& t : texts) bytes += t.size();
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["files"] = double(texts.size());
}

template <class Parse>
void ParseAll(benchmark::State& state, Parse parse) {
    const auto& texts = ParsedTexts();
    for (auto _ : state)
        for (const auto& t : texts) parse(t);
    CountBytes(state, texts);
}

// An nlohmann document from RapidJSON's reader events.
class RapidJsonBuilder {
public:
    explicit RapidJsonBuilder(nlohmann::json& root) : root_(root) {}
    bool Null() { return Put(nullptr); }
    bool Bool(bool b) { return Put(b); }
    bool Int(int i) { return Put(nlohmann::json::number_integer_t(i)); }
    bool Int64(int64_t i) { return Put(nlohmann::json::number_integer_t(i)); }
    bool Uint(unsigned u) { return Put(nlohmann::json::number_unsigned_t(u)); }
    bool Uint64(uint64_t u) { return Put(nlohmann::json::number_unsigned_t(u)); }
    bool Double(double d) { return Put(d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* s, rapidjson::SizeType n, bool) { return Put(nlohmann::json::string_t(s, n)); }
    bool StartObject() { return Open(nlohmann::json::value_t::object); }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        key_.assign(s, n);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(nlohmann::json::value_t::array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    nlohmann::json* Place(nlohmann::json&& v) {
        if (stack_.empty()) return &(root_ = std::move(v));
        nlohmann::json& top = *stack_.back();
        if (top.is_array()) {
            auto& a = *top.get_ptr<nlohmann::json::array_t*>();
            a.push_back(std::move(v));
            return &a.back();
        }
        nlohmann::json& slot = (*top.get_ptr<nlohmann::json::object_t*>())[key_];
        slot = std::move(v);
        return &slot;
    }
    bool Put(nlohmann::json&& v) {
        Place(std::move(v));
        return true;
    }
    bool Open(nlohmann::json::value_t kind) {
        stack_.push_back(Place(nlohmann::json(kind)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    nlohmann::json& root_;
    std::vector<nlohmann::json*> stack_;
    std::string key_;
};

constexpr unsigned kRapidFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag;

void BM_ParseContent_Nlohmann(benchmark::State& state) {
    ParseAll(state, [](const std::string& t) {
        nlohmann::json doc = nlohmann::json::parse(t);
        benchmark::DoNotOptimize(doc);
    });
}
BENCHMARK(BM_ParseContent_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_ParseContent_SimdjsonIntoNlohmann(benchmark::State& state) {
    ParseAll(state, [](const std::string& t) {
        nlohmann::json doc = engine::ParseJson(t);
        benchmark::DoNotOptimize(doc);
    });
}
BENCHMARK(BM_ParseContent_SimdjsonIntoNlohmann)->Unit(benchmark::kMillisecond);

void BM_ParseContent_RapidJsonIntoNlohmann(benchmark::State& state) {
    ParseAll(state, [](const std::string& t) {
        nlohmann::json doc;
        RapidJsonBuilder builder(doc);
        rapidjson::Reader reader;
        rapidjson::MemoryStream bytes(t.data(), t.size());
        benchmark::DoNotOptimize(reader.Parse<kRapidFlags | rapidjson::kParseIterativeFlag>(bytes, builder).IsError());
        benchmark::DoNotOptimize(doc);
    });
}
BENCHMARK(BM_ParseContent_RapidJsonIntoNlohmann)->Unit(benchmark::kMillisecond);

void BM_ParseContent_RapidJsonDocument(benchmark::State& state) {
    ParseAll(state, [](const std::string& t) {
        rapidjson::Document doc;
        doc.Parse<kRapidFlags>(t.data(), t.size());
        benchmark::DoNotOptimize(doc.HasParseError());
    });
}
BENCHMARK(BM_ParseContent_RapidJsonDocument)->Unit(benchmark::kMillisecond);

void BM_ParseContent_SimdjsonDocument(benchmark::State& state) {
    simdjson::dom::parser parser;
    ParseAll(state, [&](const std::string& t) {
        simdjson::dom::element doc;
        benchmark::DoNotOptimize(parser.parse(t).get(doc));
    });
}
BENCHMARK(BM_ParseContent_SimdjsonDocument)->Unit(benchmark::kMillisecond);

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
    const double nl = reporter.Seconds("BM_ParseContent_Nlohmann");
    const double store = reporter.Seconds("BM_ParseContent_SimdjsonIntoNlohmann");
    if (nl > 0 && store > 0)
        std::printf("parsing the %.0f files into the game's document: nlohmann-json %.1f ms, simdjson (the store's) "
                    "%.1f ms (%.1fx faster), RapidJSON's reader %.1f ms; own documents: RapidJSON %.1f ms, "
                    "simdjson %.1f ms\n",
                    reporter.Counter("BM_ParseContent_Nlohmann", "files"), nl * 1e3, store * 1e3, nl / store,
                    reporter.Seconds("BM_ParseContent_RapidJsonIntoNlohmann") * 1e3,
                    reporter.Seconds("BM_ParseContent_RapidJsonDocument") * 1e3,
                    reporter.Seconds("BM_ParseContent_SimdjsonDocument") * 1e3);
    benchmark::Shutdown();
    return 0;
}
