/*
 * Turns the screenshot option into a file and a frame, and builds the backend the options ask for.
 * Screenshots are scheduled on the finished platform, so window and headless runs share that path;
 * a window that fails to open returns null before it.
 */
#include "engine/platform/PlatformFactory.h"

#include <charconv>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

bool ParseScreenshotOption(const std::string& value, PlatformOptions& options, std::string& error) {
    auto at = value.rfind('@');
    std::string file = at == std::string::npos ? value : value.substr(0, at);
    long frame = 1;
    if (at != std::string::npos) {
        std::string n = value.substr(at + 1);
        auto r = std::from_chars(n.data(), n.data() + n.size(), frame);
        if (n.empty() || r.ec != std::errc() || r.ptr != n.data() + n.size() || frame < 1) {
            error = "--screenshot: FRAME must be a frame number from 1 (FILE@FRAME)";
            return false;
        }
    }
    if (file.empty()) {
        error = "--screenshot: FILE is missing (FILE@FRAME)";
        return false;
    }
    options.screenshots.push_back({file, frame});
    return true;
}

std::unique_ptr<Platform> MakePlatform(const PlatformOptions& options, std::string& error) {
    std::unique_ptr<Platform> p;
    if (options.headless) {
        p = std::make_unique<HeadlessPlatform>(options.headlessFrameTime, Vector2Int{options.width, options.height},
                                               options.fontPath);
    } else {
        auto sdl = std::make_unique<SdlPlatform>();
        if (!sdl->Open(options, error)) return nullptr;
        p = std::move(sdl);
    }
    for (const auto& shot : options.screenshots) p->CaptureScreenshot(shot.file, shot.frame);
    return p;
}

}  // namespace engine
