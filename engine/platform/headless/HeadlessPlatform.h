#pragma once
// The headless backend: no window, a virtual clock with a fixed frame time, nothing drawn.
#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double frameTime = 1.0 / 60.0, Vector2Int screen = {1920, 1080})
        : frameTime_(frameTime), screen_(screen) {}
    double BeginFrame() override { return frameTime_; }
    bool PollEvents(Input& input) override;
    void Render(Scene&) override {}
    void Present() override {}
    Vector2Int ScreenSize() const override { return screen_; }
    bool HasWindow() const override { return false; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
    void SetScreenSleep(bool allowed) override { screenSleep = allowed; }

    void SetFrameTime(double t) { frameTime_ = t; }
    void SetScreenSize(Vector2Int s) { screen_ = s; }
    int targetFrameRate = -1;
    bool screenSleep = true;

private:
    double frameTime_;
    Vector2Int screen_;
};

}  // namespace engine
