#pragma once
// Makes the platform the executable runs on: the SDL window, or the headless backend with
// --headless. The executable parses its options into PlatformOptions and calls MakePlatform.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct PlatformOptions {
    bool headless = false;
    int width = 1280;       // the window's first size (headless: the virtual screen)
    int height = 720;
    std::string title = "ostrel";
    std::string fontPath;   // overrides the fontconfig lookup of the CJK font
    bool softwareRenderer = false;
    double headlessFrameTime = 1.0 / 60.0;
    // A window's frames step the clocks by this many seconds each, unpaced, instead of by the wall
    // clock (0): the screenshot tests then see the same game whatever the machine's load. Sounds are
    // then silent and last their length in game time, as headless.
    double windowFrameTime = 0;
    // From --screenshot FILE@FRAME, each given one written.
    struct Screenshot {
        std::string file;
        long frame = 0;
    };
    std::vector<Screenshot> screenshots;
};

// Reads the value of --screenshot ("FILE@FRAME", FRAME a frame count from 1; "FILE" alone: frame
// 1) and adds it to the screenshots. False with a message when it is malformed.
bool ParseScreenshotOption(const std::string& value, PlatformOptions& options, std::string& error);

// The platform, with the screenshots (if any) scheduled. Null with the reason in error when no
// window can be opened (no display).
std::unique_ptr<Platform> MakePlatform(const PlatformOptions& options, std::string& error);

}  // namespace engine
