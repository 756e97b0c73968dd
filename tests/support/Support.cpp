/*
 * Drives an engine runtime on a headless platform by explicit frame calls, and gives tests folder
 * paths, with each temporary folder recorded for removal at normal process exit.
 */
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/Harness.h"

namespace testing_support {

HeadlessEngine::HeadlessEngine(double frameTime) {
    auto p = std::make_unique<engine::HeadlessPlatform>(frameTime);
    // Taken before the move empties p; this pointer does not own the platform.
    platform_ = p.get();
    runtime_ = std::make_unique<engine::Runtime>(std::move(p));
}

void HeadlessEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
}

StepResult HeadlessEngine::StepUntil(const std::function<bool()>& pred, int frameBudget) {
    int used = 0;
    while (!pred()) {
        // The predicate is tested again after the last frame: with a budget of 2, success on frame
        // 2 returns {true, 2}.
        if (used >= frameBudget) return {false, used};
        runtime_->RunFrame();
        ++used;
    }
    return {true, used};
}

std::string ContentDir() { return std::string(OSTREL_SOURCE_DIR) + "/content"; }

namespace {
struct TempDirs {
    std::vector<std::filesystem::path> dirs;
    ~TempDirs() {
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor.
        for (auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
};
TempDirs& Dirs() {
    static TempDirs d;
    return d;
}
}  // namespace

std::string TempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("ostrel-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A reused process id could match a leftover folder.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    Dirs().dirs.push_back(base);
    return base.string();
}

}  // namespace testing_support
