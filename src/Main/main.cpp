// The game's executable: parses the development options, picks the platform and runs the game.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "engine/platform/PlatformFactory.h"

int main(int argc, char** argv) {
    using namespace Marovane::Runtime;
    SetUpSignals();
    // Skips argv[0], the program name, so the parser sees the options alone.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseCommandLine(args, error);
    // Bad options end with code 2 and the usage on stderr; a requested help text goes to stdout
    // with code 0.
    if (!options) {
        std::fprintf(stderr, "ostrel: %s\n%s", error.c_str(), Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("ostrel %s\n", OSTREL_VERSION);
        return 0;
    }
    engine::PlatformOptions platformOptions;
    platformOptions.headless = options->headless;
    // A headless run gets a fixed size of 1920 by 1080; otherwise the defaults of PlatformOptions
    // stand.
    if (options->headless) {
        platformOptions.width = 1920;
        platformOptions.height = 1080;
    }
    for (const auto& shot : options->screenshots) platformOptions.screenshots.push_back({shot.file, shot.frame});
    auto platform = engine::MakePlatform(platformOptions, error);
    // MakePlatform reports its reason through the same error string; this failure ends with code
    // 1, which tells it apart from bad options.
    if (!platform) {
        std::fprintf(stderr, "ostrel: %s\n", error.c_str());
        return 1;
    }
    // Ownership of the platform moves into RunGame, whose result becomes the exit code.
    return RunGame(*options, std::move(platform));
}
