/*
 * Runs the game without a window: PollEvents only tells the input the virtual screen's size and
 * never reports a quit. Render returns at once unless a capture is due; then it makes an
 * off-screen device of the current screen size, draws the scene and delivers the pixels read back.
 * SetResolution and Displays work on stored values, with no real display behind them.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/FontEngine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(double frameTime, Vector2Int screen, const std::string& fontPath)
    : frameTime_(frameTime),
      screen_(screen),
      desktop_(screen),
      codec_(MakeSdlImageCodec()),
      fonts_(MakeTtfFontEngine(fontPath)),
      mixer_(std::make_unique<NullMixer>()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::PollEvents(Input& input) {
    input.SetScreenSize(screen_);
    return true;
}

void HeadlessPlatform::SetResolution(int width, int height, FullScreenMode mode, int) {
    // A size with a zero or negative side leaves the screen as it was, though the mode is still
    // taken over. desktop_ keeps the first size either way.
    if (width > 0 && height > 0) screen_ = {width, height};
    mode_ = mode;
}

std::vector<DisplayInfo> HeadlessPlatform::Displays() const {
    if (displayModes.empty()) return Platform::Displays();
    DisplayInfo d;
    d.name = "headless display";
    d.systemWidth = desktop_.x;
    d.systemHeight = desktop_.y;
    d.resolutions = displayModes;
    return {d};
}

void HeadlessPlatform::Render(Scene& scene) {
    if (!runtime_ || !CaptureDue()) return;
    auto device = MakeSurfaceRenderDevice(screen_.x, screen_.y, sizedCopies);
    if (!device) {
        LogSink::Default().Write(LogLevel::Error, "screen capture: cannot make an off-screen surface");
        return;
    }
    SceneRenderer::Render(scene, *device, runtime_->graphics(), runtime_->time().time());
    ++framesDrawn;
    Image img;
    if (device->ReadPixels(img)) DeliverCaptures(img);
}

}  // namespace engine
