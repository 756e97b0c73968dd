#pragma once
// The headless backend: no window, a virtual clock with a fixed frame time, the same image codec
// and font as the window backend (so text layout matches), a silent mixer whose sounds still last
// their clip's length, and drawing onto an off-screen surface only in frames that take a capture.
// Its one display has the virtual screen's first size as its desktop mode and offers the full-screen
// modes given to it, or without any just the screen's own size at 60 Hz.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double frameTime = 1.0 / 60.0, Vector2Int screen = {1920, 1080},
                              const std::string& fontPath = {});
    ~HeadlessPlatform() override;
    double BeginFrame() override { return frameTime_; }
    bool PollEvents(Input& input) override;
    void Render(Scene& scene) override;
    void Present() override {}
    Vector2Int ScreenSize() const override { return screen_; }
    bool HasWindow() const override { return false; }
    void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
    void SetScreenSleep(bool allowed) override { screenSleep = allowed; }
    void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0) override;
    std::vector<DisplayInfo> Displays() const override;

    ImageCodec& images() override { return *codec_; }
    FontEngine& fonts() override { return *fonts_; }
    AudioMixer& mixer() override { return *mixer_; }

    void SetFrameTime(double t) { frameTime_ = t; }
    void SetScreenSize(Vector2Int s) { screen_ = s; }
    bool screenSleep = true;
    int framesDrawn = 0;  // frames actually drawn (for captures)
    // Off: captures let SDL scale every draw (the reference the sized copies are compared with).
    bool sizedCopies = true;
    // The display's full-screen modes, ascending by size then rate.
    std::vector<Resolution> displayModes;

private:
    double frameTime_;
    Vector2Int screen_;
    Vector2Int desktop_;
    std::unique_ptr<ImageCodec> codec_;
    std::unique_ptr<FontEngine> fonts_;
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace engine
