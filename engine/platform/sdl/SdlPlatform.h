#pragma once
// The window backend: an SDL2 window (resizable, windowed at 1280 x 720 at first; full-screen
// modes and resolutions of the display list), an accelerated SDL_Renderer falling back to the
// software one (also taken when the OpenGL found draws on the CPU, as Mesa's llvmpipe does, or
// when SDL_RENDER_DRIVER=software), vsync or, whenever vsync is not in force, a target frame rate
// kept on average, the event pump feeding the input (mouse as the
// simulated touch, real touches, wheel, keys with modifiers; y flipped to grow upward) and
// SDL2_mixer sound (the silent mixer when no audio device opens).
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/platform/WindowPlacement.h"

namespace engine {

class SdlRenderDevice;

class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    bool Open(const PlatformOptions& options, std::string& error);

    double BeginFrame() override;
    bool PollEvents(Input& input) override;
    void Render(Scene& scene) override;
    void Present() override;
    Vector2Int ScreenSize() const override;
    bool HasWindow() const override { return window_ != nullptr; }
    void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
    void SetScreenSleep(bool allowed) override;

    ImageCodec& images() override { return *codec_; }
    FontEngine& fonts() override { return *fonts_; }
    AudioMixer& mixer() override { return *mixer_; }

    std::vector<DisplayInfo> Displays() const override;
    int currentDisplay() const override;
    Resolution currentResolution() const override;
    void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0) override;
    void SetVSync(bool on) override;

    bool softwareRendering() const { return software_; }
    bool vsyncInForce() const { return vsyncInForce_; }
    // Maps an SDL key code to the input's key name ("A", "Alpha1", "Space", "LeftControl"...).
    static std::string KeyName(SDL_Keycode key);

private:
    int FingerSlot(SDL_FingerID id);
    Vector2 ToScreen(float windowX, float windowY) const;
    // Reads which renderer SDL made and whether its presents wait for the display.
    void UpdateRendererState(SDL_Renderer* r);
    // The usable area of the display the window is on and the window's frame; false when SDL
    // cannot tell.
    bool UsableArea(ScreenRect& usable, WindowFrame& frame) const;
    // Sizes the window to the wanted inner size, scaled down to fit, and centres it wholly inside
    // that area. Called when the window opens and whenever it is set to a windowed size.
    void PlaceWindow(int width, int height);
    // Brings a windowed window that no longer lies inside its display's usable area back in.
    void KeepWindowInside();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<ImageCodec> codec_;
    std::unique_ptr<FontEngine> fonts_;
    std::unique_ptr<AudioMixer> mixer_;
    bool software_ = false;
    bool vsyncInForce_ = false;
    FramePacer pacer_;
    bool sdlInit_ = false;
    Uint64 lastCounter_ = 0;
    Uint64 frameStart_ = 0;
    double fixedFrameTime_ = 0;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
