// Save and load of a full slot (24 player units, 72 computer units) in both formats: encoding and
// decoding in memory, and the whole file round trip through the helpers (with the atomic write's fsync).
// The file round trips count the CPU time of the whole process (the kernel's work in the writes, reads
// and syncs included), beside their real time. After the run the CPU time of a slot's save and load, in
// memory and through the files, is printed beside its goal for each format, and the files' real time
// (the fsyncs' waits for the disk) beside it.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "../tests/persist/PersistFixtures.h"
#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {

const Save& FullSlot() {
    static const Save s = persist_test::FullSave(24, 72);
    return s;
}

// A fresh data root, removed when the program ends.
struct TempRoot {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ostrel-bench-" + std::to_string(::getpid()));
    TempRoot() { SavePathHelper::SetDataRoot(dir); }
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void UseTempRoot() {
    static TempRoot root;
}

void BM_NrbfEncode(benchmark::State& st) {
    size_t bytes = 0;
    for (auto _ : st) {
        std::string b = EncodeNrbf(FullSlot());
        bytes = b.size();
        benchmark::DoNotOptimize(b);
    }
    st.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_NrbfEncode)->Unit(benchmark::kMicrosecond);

void BM_NrbfDecode(benchmark::State& st) {
    std::string b = EncodeNrbf(FullSlot());
    for (auto _ : st) benchmark::DoNotOptimize(DecodeNrbf<Save>(b));
}
BENCHMARK(BM_NrbfDecode)->Unit(benchmark::kMicrosecond);

void BM_JsonEncode(benchmark::State& st) {
    size_t bytes = 0;
    for (auto _ : st) {
        std::string t = JsonHelper::ToText(FullSlot());
        bytes = t.size();
        benchmark::DoNotOptimize(t);
    }
    st.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_JsonEncode)->Unit(benchmark::kMicrosecond);

void BM_JsonDecode(benchmark::State& st) {
    std::string t = JsonHelper::ToText(FullSlot());
    for (auto _ : st) benchmark::DoNotOptimize(JsonHelper::FromText<Save>(t));
}
BENCHMARK(BM_JsonDecode)->Unit(benchmark::kMicrosecond);

void BM_BinaryFileSaveLoad(benchmark::State& st) {
    UseTempRoot();
    for (auto _ : st) {
        BinaryHelper::Instance().Save("save_1.ostrel", FullSlot());
        benchmark::DoNotOptimize(BinaryHelper::Instance().Load<Save>("save_1.ostrel"));
    }
}
BENCHMARK(BM_BinaryFileSaveLoad)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_JsonFileSaveLoad(benchmark::State& st) {
    UseTempRoot();
    for (auto _ : st) {
        JsonHelper::Instance().Save("save_1.json", FullSlot());
        benchmark::DoNotOptimize(JsonHelper::Instance().Load<Save>("save_1.json"));
    }
}
BENCHMARK(BM_JsonFileSaveLoad)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ms = [&](const char* name) {
        const double s = reporter.Seconds(name);
        return s < 0 ? -1 : s * 1e3;
    };
    auto wall = [&](const char* name, const char* what) {
        const double s = reporter.WallSeconds(name);
        if (s >= 0) std::printf("%s: %.2f ms real time (the fsyncs wait for the disk)\n", what, s * 1e3);
    };
    auto sum = [&](const char* a, const char* b) { return ms(a) < 0 || ms(b) < 0 ? -1 : ms(a) + ms(b); };
    bench_figures::PrintFigure("save + load of a full slot, binary, in memory (CPU)",
                               sum("BM_NrbfEncode", "BM_NrbfDecode"), 2, "ms");
    bench_figures::PrintFigure("save + load of a full slot, binary file with its fsyncs (CPU)",
                               ms("BM_BinaryFileSaveLoad"), 2, "ms");
    wall("BM_BinaryFileSaveLoad", "save + load of a full slot, binary file with its fsyncs");
    // The JSON form is a developer's setting (the configuration's JSON_SAVE_MODE, off in the game), so
    // the slot's goal is not read against it.
    auto info = [](const char* what, double v) {
        if (v >= 0) std::printf("%s: %.2f ms (the game saves binary slots; no goal)\n", what, v);
    };
    info("save + load of a full slot, JSON save mode, in memory (CPU)", sum("BM_JsonEncode", "BM_JsonDecode"));
    info("save + load of a full slot, JSON save mode, file with its fsyncs (CPU)", ms("BM_JsonFileSaveLoad"));
    wall("BM_JsonFileSaveLoad", "save + load of a full slot, JSON file with its fsyncs");
    benchmark::Shutdown();
    return 0;
}
