// The letterboxing half of ScreenUtil: cameras fitted to 16:9 and fitted again after the screen
// size changed.
#include <memory>
#include <vector>

#include "UI/Screen/ScreenUtil.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace Ostrel::UI {

namespace {
// The cameras to fit again and the screen size they were last fitted to. A reference whose camera
// is gone gives null.
struct Letterboxed {
    std::vector<engine::Ref<engine::Camera>> cameras;
    engine::Vector2Int screen{0, 0};
};
Letterboxed& State() {
    static Letterboxed s;
    return s;
}
}  // namespace

void ScreenUtil::SetCameraAspect(engine::Camera* camera) {
    if (!camera) return;
    engine::Vector2Int screen = camera->screenSize();
    camera->rect = LetterboxViewport(screen);
    StoreViewSize(camera->rect, screen);
    auto& s = State();
    s.screen = screen;
    // A camera is listed once, however often it is fitted.
    for (auto& c : s.cameras)
        if (c.get() == camera) return;
    s.cameras.emplace_back(camera);
}

void ScreenUtil::OnUpdate_MonitorChange() {
    auto& s = State();
    if (s.cameras.empty() || !engine::Runtime::HasCurrent()) return;
    engine::Vector2Int now = engine::Runtime::Current().platform().ScreenSize();
    if (now == s.screen) return;
    // SetCameraAspect puts each camera back into the list, so the loop runs over a copy and
    // destroyed cameras drop out.
    auto cameras = s.cameras;
    s.cameras.clear();
    for (auto& c : cameras)
        if (auto* cam = c.get()) SetCameraAspect(cam);
    // A camera may report another size than the platform; storing the platform's size keeps the
    // next frame from fitting everything again.
    s.screen = now;
}

void ScreenUtil::ResetCameras() { State() = {}; }

}  // namespace Ostrel::UI
