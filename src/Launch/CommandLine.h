#pragma once
// The game's development options (the game has no other configuration channel but its settings
// and data).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Marovane::Runtime {

struct GameOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    long frames = -1;  // -1: run until quit
    std::string dataDir;
    std::string contentDir;
    std::string logFile;
    std::optional<uint32_t> seed;
    std::string inputScript;
    // Every --screenshot given, in the order given: each is written.
    struct Screenshot {
        std::string file;
        long frame = -1;
    };
    std::vector<Screenshot> screenshots;
};

// Parses argv; on a malformed or unknown option returns nullopt and sets error.
std::optional<GameOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace Marovane::Runtime
