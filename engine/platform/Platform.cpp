#include "engine/platform/Platform.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageCodec.h"

namespace engine {

std::vector<DisplayInfo> Platform::Displays() const {
    Vector2Int s = ScreenSize();
    DisplayInfo d;
    d.name = "virtual display";
    d.systemWidth = s.x;
    d.systemHeight = s.y;
    d.resolutions.push_back({s.x, s.y, 60, 1});
    return {d};
}

Resolution Platform::currentResolution() const {
    Vector2Int s = ScreenSize();
    return {s.x, s.y, 60, 1};
}

void Platform::SetResolution(int, int, FullScreenMode mode, int) {
    mode_ = mode;
}

void Platform::CaptureScreenshot(const std::filesystem::path& file, long frame) {
    captures_.push_back({file, frame, nullptr});
}

void Platform::CaptureScreen(std::function<void(const Image&)> done) {
    captures_.push_back({{}, 0, std::move(done)});
}

long Platform::frameCount() const {
    return runtime_ ? runtime_->time().frameCount() : 0;
}

bool Platform::CaptureDue() const {
    long now = frameCount();
    for (auto& c : captures_)
        if (c.frame <= now) return true;
    return false;
}

void Platform::DeliverCaptures(const Image& screen) {
    long now = frameCount();
    std::vector<Capture> due, later;
    for (auto& c : captures_) (c.frame <= now ? due : later).push_back(std::move(c));
    captures_ = std::move(later);
    for (auto& c : due) {
        if (c.done) {
            c.done(screen);
            continue;
        }
        std::string png, err;
        if (!images().EncodePng(screen, png, err) || !WriteFileAtomic(c.file, png, &err))
            LogSink::Default().Write(LogLevel::Error, "screenshot " + c.file.string() + ": " + err);
        else
            LogSink::Default().Write(LogLevel::Info, "screenshot written: " + c.file.string());
    }
}

}  // namespace engine
