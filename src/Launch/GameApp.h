#pragma once
// Runs the game on a given platform: the engine runtime, the content, the start-up scene and the
// frame loop.
#include <functional>
#include <memory>

#include "Launch/CommandLine.h"

namespace engine {
class Platform;
class Runtime;
}  // namespace engine

namespace Marovane::Runtime {

// The lock file in the data root that keeps a second game off the same folder.
inline constexpr const char* LOCK_FILE = "ostrel.lock";

// The folders the game uses, from the options and the XDG variables.
struct GamePaths {
    std::string content;
    std::string dataRoot;    // holds Saves/
    std::string configRoot;  // holds preferences.json
};
GamePaths ResolvePaths(const GameOptions& options);

// Prepares a runtime for the game: content index, preferences, seed, component types.
// Throws with a clear message when the content folder cannot be opened.
void PrepareRuntime(engine::Runtime& rt, const GameOptions& options);
// Makes the start-up scene (the launch object and its loading page).
void LoadStartupScene(engine::Runtime& rt);
// The process's signal set-up, made by main before anything else: a write beyond the file-size limit
// (ulimit -f) fails with its error, as on a full disk, instead of killing the game with SIGXFSZ.
void SetUpSignals();
// The whole run; returns the process exit code.
int RunGame(const GameOptions& options, std::unique_ptr<engine::Platform> platform);

}  // namespace Marovane::Runtime
