#pragma once
// What a backend supplies to the frame loop. The SDL backend opens a window; the headless one has
// none and runs on a virtual clock. Both supply the same image codec, font and (silent or real)
// mixer, so everything but pixels and sound behaves the same.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class AudioMixer;
class FontEngine;
class ImageCodec;
class Input;
class Runtime;
class Scene;
struct Image;

// Screen modes as the display settings name them.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRateNumerator = 60;
    int refreshRateDenominator = 1;
    double refreshRate() const {
        return refreshRateDenominator > 0 ? double(refreshRateNumerator) / refreshRateDenominator : 0;
    }
    bool operator==(const Resolution&) const = default;
};

struct DisplayInfo {
    std::string name;
    int systemWidth = 0, systemHeight = 0;   // the desktop mode
    std::vector<Resolution> resolutions;     // full-screen modes, ascending by size then rate
};

class Platform {
public:
    virtual ~Platform() = default;
    // Called by the runtime once, when it has been built around this platform.
    virtual void Bind(Runtime& runtime) { runtime_ = &runtime; }
    // Called by the frame loop at the start of each frame: the frame's duration in seconds.
    virtual double BeginFrame() = 0;
    // Called by the frame loop after BeginFrame: feeds this frame's events into input. Returns false
    // when the user asked to quit (window closed).
    virtual bool PollEvents(Input& input) = 0;
    // Called by the frame loop after the late pass: draws the scene (headless: only for a capture).
    virtual void Render(Scene& scene) = 0;
    // Called by the frame loop at the very end of the frame.
    virtual void Present() = 0;
    // The drawable size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    // Whether a real window exists.
    virtual bool HasWindow() const = 0;
    // Called by the game's platform-settings step: the target frame rate (-1: unlimited).
    virtual void SetTargetFrameRate(int fps) = 0;
    // Called by the game's platform-settings step: whether the screen may sleep.
    virtual void SetScreenSleep(bool allowed) = 0;

    // Called by texture loading and screen capture.
    virtual ImageCodec& images() = 0;
    // Called by text layout and the glyph atlas.
    virtual FontEngine& fonts() = 0;
    // Called by audio sources and the clip loader.
    virtual AudioMixer& mixer() = 0;

    // Display settings, called by the game's screen utilities and settings pages.
    virtual std::vector<DisplayInfo> Displays() const;
    virtual int currentDisplay() const { return 0; }
    virtual Resolution currentResolution() const;
    virtual FullScreenMode screenMode() const { return mode_; }
    // Switches the window (or the virtual screen) to a size and mode; refreshRate 0 keeps the rate.
    virtual void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
    virtual void SetVSync(bool on) { vsync_ = on; }
    virtual bool vSync() const { return vsync_; }
    virtual int targetFrameRate() const { return targetFrameRate_; }

    // Screen capture: the screen as drawn at the end of a frame's render, written as PNG to a file
    // (frame: the frame count at which to take it; 0: this frame) or handed to a callback.
    void CaptureScreenshot(const std::filesystem::path& file, long frame = 0);
    void CaptureScreen(std::function<void(const Image&)> done);
    bool capturePending() const { return !captures_.empty(); }

protected:
    // Called by the backends' Render: whether a capture is due in this frame.
    bool CaptureDue() const;
    // Called by the backends' Render with the drawn screen: writes and hands out the due captures.
    void DeliverCaptures(const Image& screen);
    long frameCount() const;

    Runtime* runtime_ = nullptr;
    FullScreenMode mode_ = FullScreenMode::Windowed;
    bool vsync_ = true;
    int targetFrameRate_ = -1;

private:
    struct Capture {
        std::filesystem::path file;
        long frame = 0;
        std::function<void(const Image&)> done;
    };
    std::vector<Capture> captures_;
};

}  // namespace engine
