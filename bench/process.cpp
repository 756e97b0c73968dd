// The game as a player's machine runs it, as a whole process: started as its own program and read
// from the system's account of it when it ends (wait4's peak resident memory and its user + system
// CPU time).
// - In a window on a virtual X server of 1920 x 1080 (Xvfb, started here on a free display; the game
//   finds no graphics device there and draws with SDL's software renderer): the opening plays and
//   fades to the title by itself, and the title stays. The game is run for 120 and for 600 frames
//   (at 60 a second: most of the opening, then four seconds of the title) and the CPU time per frame
//   is the difference of the two runs over their 480 frames, so that the start-up is left out. The
//   peak memory is the longer run's.
// - Headless over 600 frames on a fresh data folder: the peak memory.
// - The campaign test (tests/campaign's whole campaign, played headless frame by frame): its time,
//   when the tests are built in the same build folder.
// Each case is repeated and its figures are the median of the repetitions. A case that cannot run
// here (no Xvfb, no tests) prints its figure as not measured, with the reason.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FigureReporter.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kShortFrames = 120;
constexpr int kLongFrames = 600;
constexpr int kHeadlessFrames = 600;
constexpr const char* kCampaignFilter =
    "--gtest_filter=CampaignFlowTest.TheWholeCampaignFromTheOpeningToItsEnd";

// A temporary folder, removed with everything in it when it goes.
struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/ostrel-bench-process-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

struct Finished {
    std::string error;      // empty when the program ran and exited with code 0
    double peakMb = 0;      // ru_maxrss
    double cpuSeconds = 0;  // ru_utime + ru_stime
    double wallSeconds = 0;
};

// The environment of this process with each "NAME=VALUE" of set in place of NAME's (a bare "NAME"
// removes it).
std::vector<std::string> Environment(const std::vector<std::string>& set) {
    std::vector<std::string> env;
    auto nameOf = [](const std::string& s) { return s.substr(0, s.find('=')); };
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& s : set) replaced = replaced || nameOf(s) == nameOf(entry);
        if (!replaced) env.push_back(entry);
    }
    for (const auto& s : set)
        if (s.find('=') != std::string::npos) env.push_back(s);
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// The last lines of a program's output, for the reason of a failure.
std::string Tail(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > 3) lines.erase(lines.begin());
    }
    std::string tail;
    for (const auto& l : lines) tail += "\n    " + l;
    return tail;
}

// Starts args[0] with args in cwd (empty: this one) with its output in the file output, waits for it
// and reads its account. Note: the system counts the starting process's own resident memory in the
// started one's peak (the exec replaces a copy of it); this bench's is a few megabytes, well under
// the game's.
Finished Run(std::vector<std::string> args, const std::vector<std::string>& setEnv, const std::string& cwd,
             const std::string& output) {
    Finished f;
    std::vector<std::string> env = Environment(setEnv);
    auto argv = Pointers(args);
    auto envp = Pointers(env);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&io, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&io, 1, 2);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&io, cwd.c_str());
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &io, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    if (spawned != 0) {
        f.error = "cannot start " + args[0] + ": " + std::strerror(spawned);
        return f;
    }
    int status = 0;
    rusage use{};
    while (wait4(pid, &status, 0, &use) < 0 && errno == EINTR) {
    }
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.peakMb = double(use.ru_maxrss) / 1024.0;
    f.cpuSeconds = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                   double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        f.error = fs::path(args[0]).filename().string() +
                  (WIFEXITED(status) ? " exited with code " + std::to_string(WEXITSTATUS(status))
                                     : " was ended by signal " + std::to_string(WTERMSIG(status))) +
                  ":" + Tail(output);
    return f;
}

std::optional<std::string> InPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    for (size_t from = 0; from <= rest.size();) {
        size_t to = rest.find(':', from);
        if (to == std::string::npos) to = rest.size();
        const std::string candidate = rest.substr(from, to - from) + "/" + program;
        if (to > from && access(candidate.c_str(), X_OK) == 0) return candidate;
        from = to + 1;
    }
    return std::nullopt;
}

// A virtual X server of 1920 x 1080 on the first free display from :90, for the run of this bench.
class VirtualDisplay {
public:
    // Empty when the server runs; else why not.
    std::string Start() {
        const auto xvfb = InPath("Xvfb");
        if (!xvfb) return "Xvfb is not installed (package xvfb)";
        for (int n = 90; n < 190; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) continue;
            std::string a0 = *xvfb, a1 = ":" + std::to_string(n), a2 = "-screen", a3 = "0",
                        a4 = "1920x1080x24", a5 = "-nolisten", a6 = "tcp";
            char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(),
                            a4.data(), a5.data(), a6.data(), nullptr};
            posix_spawn_file_actions_t io;
            posix_spawn_file_actions_init(&io);
            posix_spawn_file_actions_addopen(&io, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
            const int spawned = posix_spawn(&pid_, xvfb->c_str(), &io, nullptr, argv, environ);
            posix_spawn_file_actions_destroy(&io);
            if (spawned != 0) return "cannot start Xvfb: " + std::string(std::strerror(spawned));
            // Up when its socket is there; gone at once when another server took the number meanwhile.
            for (int waited = 0; waited < 200; ++waited) {
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = 0;
                    break;
                }
                if (access(socket.c_str(), F_OK) == 0) {
                    display_ = ":" + std::to_string(n);
                    return {};
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (pid_) {
                Stop();
                return "Xvfb did not open its display " + a1 + " within 10 s";
            }
        }
        return "no free X display from :90 to :189";
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        display_.clear();
    }
    ~VirtualDisplay() { Stop(); }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

VirtualDisplay display;
std::string displayError;  // why there is no display, when there is none

// Why each case that could not run did not, for its figure's line.
std::map<std::string, std::string> notRun;

void Skip(benchmark::State& state, const char* name, const std::string& why) {
    notRun[name] = why;
    state.SkipWithError(why.c_str());
}

std::vector<std::string> Game(int frames, const std::string& dataDir, bool headless) {
    std::vector<std::string> args = {OSTREL_GAME_BINARY};
    if (headless) args.push_back("--headless");
    args.insert(args.end(), {"--frames", std::to_string(frames), "--data-dir", dataDir});
    return args;
}

// The window's game, on the virtual display with SDL's own choice of video driver; sound is mixed as
// on a player's machine (SDL's silent output device, the machine here having none) unless the
// environment already picks an audio driver.
std::vector<std::string> WindowEnvironment() {
    std::vector<std::string> env = {"DISPLAY=" + display.Display(), "SDL_VIDEODRIVER"};
    if (!std::getenv("SDL_AUDIODRIVER")) env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

void BM_WindowOpeningAndTitle(benchmark::State& state) {
    if (display.Display().empty()) {
        Skip(state, "window", displayError);
        return;
    }
    for (auto _ : state) {
        TempFolder a, b;
        const Finished shortRun =
            Run(Game(kShortFrames, a.path + "/data", false), WindowEnvironment(), "", a.path + "/out");
        if (!shortRun.error.empty()) {
            Skip(state, "window", shortRun.error);
            break;
        }
        const Finished longRun =
            Run(Game(kLongFrames, b.path + "/data", false), WindowEnvironment(), "", b.path + "/out");
        if (!longRun.error.empty()) {
            Skip(state, "window", longRun.error);
            break;
        }
        state.SetIterationTime(shortRun.wallSeconds + longRun.wallSeconds);
        state.counters["peak_mb"] = std::max(shortRun.peakMb, longRun.peakMb);
        state.counters["cpu_ms_per_frame"] =
            (longRun.cpuSeconds - shortRun.cpuSeconds) * 1e3 / double(kLongFrames - kShortFrames);
    }
}
BENCHMARK(BM_WindowOpeningAndTitle)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void BM_Headless600Frames(benchmark::State& state) {
    for (auto _ : state) {
        TempFolder folder;
        const Finished run =
            Run(Game(kHeadlessFrames, folder.path + "/data", true), {}, "", folder.path + "/out");
        if (!run.error.empty()) {
            Skip(state, "headless", run.error);
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["peak_mb"] = run.peakMb;
        state.counters["cpu_s"] = run.cpuSeconds;
    }
}
BENCHMARK(BM_Headless600Frames)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

const std::string kCampaignTest = OSTREL_CAMPAIGN_TEST;

void BM_WholeCampaignTest(benchmark::State& state) {
    if (access(kCampaignTest.c_str(), X_OK) != 0) {
        Skip(state, "campaign", "tests not built");
        return;
    }
    for (auto _ : state) {
        TempFolder folder;
        const Finished run =
            Run({kCampaignTest, kCampaignFilter}, {}, OSTREL_SOURCE_DIR, folder.path + "/out");
        if (!run.error.empty()) {
            Skip(state, "campaign", "the test failed: " + run.error);
            break;
        }
        std::ifstream out(folder.path + "/out");
        const std::string said((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
        if (said.find("[  PASSED  ] 1 test.") == std::string::npos) {
            Skip(state, "campaign", std::string("no test ran for ") + kCampaignFilter);
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["cpu_s"] = run.cpuSeconds;
    }
}
BENCHMARK(BM_WholeCampaignTest)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void NotMeasured(const char* figure, const char* name) {
    auto it = notRun.find(name);
    std::printf("%s: not measured (%s)\n", figure, it == notRun.end() ? "not run" : it->second.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    displayError = display.Start();
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    display.Stop();

    const char* windowMemory = "peak memory in a window under Xvfb, 1920x1080 (software renderer)";
    const char* windowCpu = "window under Xvfb, 1920x1080: CPU per frame over the opening and title";
    const char* headlessMemory = "peak memory headless over 600 frames";
    const char* campaign = "the whole campaign test (a measure of every frame's overhead)";
    auto measured = [&](const char* name) { return reporter.WallSeconds(name) >= 0; };
    if (measured("BM_WindowOpeningAndTitle")) {
        bench_figures::PrintFigure(windowMemory, reporter.Counter("BM_WindowOpeningAndTitle", "peak_mb"), 60,
                                   "MB");
        bench_figures::PrintFigure(windowCpu,
                                   reporter.Counter("BM_WindowOpeningAndTitle", "cpu_ms_per_frame"), 3, "ms");
    } else {
        NotMeasured(windowMemory, "window");
        NotMeasured(windowCpu, "window");
    }
    if (measured("BM_Headless600Frames"))
        bench_figures::PrintFigure(headlessMemory, reporter.Counter("BM_Headless600Frames", "peak_mb"), 30,
                                   "MB");
    else
        NotMeasured(headlessMemory, "headless");
    if (measured("BM_WholeCampaignTest")) {
        bench_figures::PrintFigure(campaign, reporter.WallSeconds("BM_WholeCampaignTest"), 5, "s");
        std::printf("the whole campaign test's CPU time: %.2f s\n",
                    reporter.Counter("BM_WholeCampaignTest", "cpu_s"));
    } else {
        NotMeasured(campaign, "campaign");
    }
    benchmark::Shutdown();
    return 0;
}
