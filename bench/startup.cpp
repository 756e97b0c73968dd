// The game's start headless, as a player's machine runs it: the process started with `--headless
// --frames 30` on a fresh data folder, timed from the start until its log says "启动完成" (the launch
// tasks done, the content loaded, the features added and the opening window open). The game then runs
// on to its last frame and is waited for outside the timing (the time is the bench's own, taken by
// hand). Each start is a repetition of its own, on its own fresh folder; the figure printed beside
// its goal is their median.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FigureReporter.h"

extern char** environ;

namespace {

constexpr const char* kStarted = "启动完成";

void BM_StartupToTheOpening(benchmark::State& state) {
    char folder[] = "/tmp/ostrel-bench-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string game = OSTREL_GAME_BINARY;
    std::string a0 = game, a1 = "--headless", a2 = "--frames", a3 = "30", a4 = "--data-dir", a5 = folder;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_adddup2(&io, out[1], 1);
        posix_spawn_file_actions_addclose(&io, out[0]);
        posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, game.c_str(), &io, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&io);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            state.SkipWithError("cannot start the game");
            break;
        }
        std::string seen;
        bool started = false;
        char buf[4096];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
            seen.append(buf, size_t(n));
            if (!started && seen.find(kStarted) != std::string::npos) {
                started = true;
                state.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            if (seen.size() > 8192) seen.erase(0, seen.size() - 64);  // keep a line's tail
        }
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(started ? "the game did not end cleanly" : "the log never said 启动完成");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(BM_StartupToTheOpening)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double s = reporter.WallSeconds("BM_StartupToTheOpening");
    bench_figures::PrintFigure(
        "`--headless --frames 30` start-up to the opening (the log line \"启动完成\", wall)",
        s < 0 ? -1 : s * 1e3, 100, "ms");
    benchmark::Shutdown();
    return 0;
}
