#pragma once
// The smoke tests' real window: the game started in it as the player starts it, and its screenshots
// read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/render/ImageCodec.h"
#include "support/Harness.h"

namespace smoke_tests {

// The game in a window of the display, prepared on the source tree's content with a fresh data folder
// (named after `tag`) and its start-up scene loaded, no frame run yet; null, with the reason in
// `why`, where no display could be had.
inline std::unique_ptr<engine::Runtime> StartGameInWindow(const std::string& tag, std::string& why) {
    auto platform = engine::MakePlatform(engine::PlatformOptions{}, why);
    if (!platform) return nullptr;
    auto rt = std::make_unique<engine::Runtime>(std::move(platform));
    Marovane::Runtime::GameOptions options;
    options.contentDir = testing_support::ContentDir();
    options.dataDir = testing_support::TempDir(tag);
    Marovane::Runtime::PrepareRuntime(*rt, options);
    Marovane::Runtime::LoadStartupScene(*rt);
    return rt;
}

// The screenshot written at `path`, decoded; a copy goes to the file the environment variable `keep`
// names, where it is set, for a person to look at.
inline ::testing::AssertionResult ReadShot(engine::Runtime& rt, const std::string& path, engine::Image& shot,
                                           const char* keep) {
    std::string bytes, err;
    if (!engine::ReadFileBytes(path, bytes, &err)) return ::testing::AssertionFailure() << err;
    if (!rt.platform().images().Decode(bytes, shot, err)) return ::testing::AssertionFailure() << err;
    if (const char* file = std::getenv(keep)) engine::WriteFileAtomic(file, bytes);
    return ::testing::AssertionSuccess();
}

}  // namespace smoke_tests
