/*
 * Runs the game in an SDL window. Open must succeed first: it starts SDL's video, opens and places
 * the window, picks an accelerated or software renderer, then makes the codec, fonts and mixer. In
 * each frame BeginFrame stamps the time, PollEvents turns SDL events into input in drawable
 * pixels, Render draws and serves captures, and Present shows the result and may sleep, measuring
 * from BeginFrame's stamp. The vsync state that pacing depends on is read back from the renderer,
 * not taken from the setting. Window sizing and event handling share one placement path that keeps
 * the window on its display.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/platform/sdl/media/SdlRenderDevice.h"
#include "engine/render/FontEngine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {
void Log(LogLevel level, const std::string& text) {
    LogSink::Default().Write(level, text);
}

// The OpenGL renderer string of the renderer's current context ("" when it has none).
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString may only be called with a current context, so a renderer that made none gives
    // the empty name.
    if (!get || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* name = get(0x1F01);  // GL_RENDERER
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's and others' OpenGL drawn on the CPU: SDL's own software renderer is far cheaper there.
bool IsSoftwareGl(const std::string& renderer) {
    // A match anywhere in the string counts, since drivers add versions and other details around
    // these names.
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (renderer.find(name) != std::string::npos) return true;
    return false;
}

bool SoftwareDriverAsked(const PlatformOptions& options) {
    // SDL also fills this hint from the environment, so software drawing can be asked for there as
    // well as through the options.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return options.softwareRenderer || (hint && std::strcmp(hint, "software") == 0);
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

// Works after an Open that failed at any step, since each part is released only if it was made.
// The device goes before the window it draws to, and SDL's video last.
SdlPlatform::~SdlPlatform() {
    mixer_.reset();
    device_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {

// SDL's stand-in video drivers, which show nothing and pretend a 1024 x 768 display.
bool StandInVideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

// SDL's video and events. When the display cannot be reached, SDL quietly takes a stand-in driver;
// unless that one was asked for (SDL_VIDEODRIVER), the display is asked again a few times (a busy X
// server can refuse a connection for a moment), then the failure is reported.
bool InitVideo(std::string& error) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a display: ") + SDL_GetError();
            return false;
        }
        if (!StandInVideoDriver() || (asked && *asked)) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Five attempts with four waits of 200 ms between them: about 0.8 s of waiting before
        // giving up. An init that fails outright is reported at once, without a retry.
        if (attempt == 5) {
            error = "cannot open a display: only SDL's stand-in video driver could be had";
            return false;
        }
        SDL_Delay(200);
    }
}

}  // namespace

bool SdlPlatform::Open(const PlatformOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // real touches come as touch events only
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and produce no mouse events
    if (!InitVideo(error)) return false;
    // Set as soon as video is up, so that the destructor shuts it down even when a later step here
    // fails.
    sdlInit_ = true;
    fixedFrameTime_ = options.windowFrameTime;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Centred on a display smaller than the first size, the window would hang over its edges.
    PlaceWindow(options.width, options.height);
    SDL_Renderer* r = nullptr;
    // Three cases lead to the software renderer below: it was asked for, no usable graphics device
    // exists, or the accelerated renderer failed or turned out to draw on the CPU. In each of them
    // r is still null at that point.
    const bool software = SoftwareDriverAsked(options);
    if (!software && !HasDrawingGraphicsDevice())
        Log(LogLevel::Info, "no graphics device that draws here: using the software renderer");
    else if (!software) {
        r = SDL_CreateRenderer(window_, -1,
                               SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!r)
            Log(LogLevel::Warning,
                std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        SDL_RendererInfo info;
        // Comparing six characters takes in "opengl" as well as the "opengles" variants. Other
        // drivers are kept without asking for a GL name.
        if (r && SDL_GetRendererInfo(r, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) {
            const std::string gl = GlRendererName();
            if (IsSoftwareGl(gl)) {
                Log(LogLevel::Info, "OpenGL draws on the CPU here (" + gl + "): using the software renderer");
                // A window takes one renderer at a time, so this one must go before the software
                // renderer can be made.
                SDL_DestroyRenderer(r);
                r = nullptr;
            }
        }
    }
    if (!r) {
        // The window surface itself, not a texture of yet another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    // Asks what the renderer really got, since vsync requested at creation may not have been
    // granted.
    UpdateRendererState(r);
    device_ = std::make_unique<SdlRenderDevice>(r);
    codec_ = MakeSdlImageCodec();
    fonts_ = MakeTtfFontEngine(options.fontPath);
    // With the clocks stepped by a fixed time, sounds are silent and last their length in those steps,
    // as headless: a real device plays them in wall time, which a fast run outpaces (a jingle the
    // level title waits for would never end within the frames it is given).
    if (fixedFrameTime_ <= 0) mixer_ = MakeSdlMixer();
    // Covers both the fixed-step run and a sound device that could not be opened; mixer_ is never
    // null once Open has succeeded.
    if (!mixer_) mixer_ = std::make_unique<NullMixer>();
    // Taken last, so the time spent opening the window and loading fonts does not count towards
    // the first frame.
    lastCounter_ = SDL_GetPerformanceCounter();
    frameStart_ = lastCounter_;
    SDL_DisableScreenSaver();
    return true;
}

// Both time stamps are renewed even with a fixed frame time. A two-second stall, for example,
// gives a step of 0.25 s, and the rest of that time is dropped rather than caught up later.
double SdlPlatform::BeginFrame() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    frameStart_ = now;
    if (fixedFrameTime_ > 0) return fixedFrameTime_;
    // A stall (a dragged window, a breakpoint) does not become one huge step.
    return std::clamp(dt, 0.0, 0.25);
}

Vector2Int SdlPlatform::ScreenSize() const {
    // Before Open has made the device there is no drawable area to report.
    if (!device_) return {0, 0};
    return device_->OutputSize();
}

// Converts window coordinates (origin top left, y down) to drawable pixels with y up. The two
// sizes differ on high-density displays: with a 1280 x 720 window and a 2560 x 1440 drawable,
// (100, 50) scales to (200, 100) and becomes (200, 1340).
Vector2 SdlPlatform::ToScreen(float wx, float wy) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2Int d = ScreenSize();
    float sx = ww > 0 ? float(d.x) / float(ww) : 1, sy = wh > 0 ? float(d.y) / float(wh) : 1;
    return {wx * sx, float(d.y) - wy * sy};
}

// Gives a finger the same number from its touch down until PollEvents erases it on touch up, after
// which the number is free again. With 1 and 3 held, a new finger gets 2.
int SdlPlatform::FingerSlot(SDL_FingerID id) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    // Finger 0 is the simulated mouse; real fingers take the smallest free number from 1.
    int slot = 1;
    for (bool used = true; used; ++slot) {
        used = false;
        for (auto& [k, v] : fingers_)
            if (v == slot) used = true;
        // Leaves before the loop's increment, so slot is still the number just found free.
        if (!used) break;
    }
    fingers_[id] = slot;
    return slot;
}

// Empties SDL's queue on every call. A quit does not end the loop: the events behind it are still
// fed, and only the return value tells the frame loop to stop.
bool SdlPlatform::PollEvents(Input& input) {
    bool keepRunning = true;
    // Done before any event, so the positions fed below belong to the size the input already
    // knows.
    input.SetScreenSize(ScreenSize());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                // A window sized past its display (by the player or the window manager) comes back in.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) KeepWindowInside();
                // Resized, exposed, shown again: the window's pixels may be gone, the next frame is drawn whole.
                if (device_) device_->InvalidateTarget();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.FeedMouseMove(ToScreen(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // A mouse event SDL made up from a touch is dropped, as the finger events already
                // report it.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                        : e.button.button == SDL_BUTTON_RIGHT  ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : -1;
                // The position goes first, so the press or release happens where the pointer was
                // at that moment. Buttons other than left, right and middle still move the pointer
                // but press nothing.
                input.FeedMouseMove(ToScreen(float(e.button.x), float(e.button.y)));
                if (b >= 0) input.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                // The precise value keeps the fractions of a step that smooth wheels and touchpads
                // send.
                input.FeedWheel(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                // SDL gives finger positions as fractions of the window from 0 to 1; multiplying
                // by the window size makes them window coordinates, which ToScreen expects.
                Vector2 p = ToScreen(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                int slot = FingerSlot(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN)
                    input.FeedTouchDown(slot, p);
                else if (e.type == SDL_FINGERMOTION)
                    input.FeedTouchMove(slot, p);
                else {
                    // The slot is erased only after the input has been told which finger left.
                    input.FeedTouchUp(slot);
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int mods = 0;
                SDL_Keymod m = SDL_Keymod(e.key.keysym.mod);
                if (m & KMOD_SHIFT) mods |= kModShift;
                if (m & KMOD_CTRL) mods |= kModCtrl;
                if (m & KMOD_ALT) mods |= kModAlt;
                if (m & KMOD_GUI) mods |= kModGui;
                // Sent with every key event, before the repeat check, so the modifiers stay
                // current while a key is held.
                input.FeedModifiers(mods);
                // The system's auto-repeat is ignored: a held key feeds one press, then one
                // release.
                if (e.key.repeat) break;
                std::string name = KeyName(e.key.keysym.sym);
                if (!name.empty()) input.FeedKey(name, e.type == SDL_KEYDOWN);
                break;
            }
            default:
                break;
        }
    }
    return keepRunning;
}

void SdlPlatform::Render(Scene& scene) {
    if (!device_ || !runtime_) return;
    SceneRenderer::Render(scene, *device_, runtime_->graphics(), runtime_->time().time());
    // The pixels are read here, before Present, because the contents of the back buffer are
    // undefined once it has been presented. If reading fails, the captures are not delivered in
    // this frame.
    if (CaptureDue()) {
        Image img;
        if (device_->ReadPixels(img)) DeliverCaptures(img);
    }
}

void SdlPlatform::Present() {
    if (!device_) return;
    SDL_RenderPresent(device_->renderer());
    // Without vsync in force the target frame rate paces the loop, on average.
    if (targetFrameRate_ > 0 && !vsyncInForce_ && fixedFrameTime_ <= 0) {
        const double frequency = double(SDL_GetPerformanceFrequency());
        // The pacer gets the frame's start, the present moment and the wanted length, all in
        // seconds; a target of 50 asks for 0.02 s per frame.
        const double sleep =
            pacer_.SleepFor(double(frameStart_) / frequency, double(SDL_GetPerformanceCounter()) / frequency,
                            1.0 / targetFrameRate_);
        if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    } else {
        // Whenever pacing is off, the pacer's state is cleared, so nothing from before carries
        // over when it comes back into use.
        pacer_.Reset();
    }
}

// Keeps software_ and vsyncInForce_ in step with the renderer; it must run after each change to
// the renderer or its vsync. If the renderer cannot be queried, no vsync is assumed, so Present
// paces the loop to any target rate.
void SdlPlatform::UpdateRendererState(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) {
        software_ = true;
        vsyncInForce_ = false;
        return;
    }
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0;
    // SDL's software renderer copies to the window without waiting for the display.
    vsyncInForce_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void SdlPlatform::SetScreenSleep(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

std::vector<DisplayInfo> SdlPlatform::Displays() const {
    std::vector<DisplayInfo> out;
    int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        DisplayInfo d;
        const char* name = SDL_GetDisplayName(i);
        d.name = name ? name : "";
        SDL_DisplayMode dm;
        // On failure the desktop size stays 0 x 0, and the display is still listed.
        if (SDL_GetDesktopDisplayMode(i, &dm) == 0) {
            d.systemWidth = dm.w;
            d.systemHeight = dm.h;
        }
        int modes = SDL_GetNumDisplayModes(i);
        for (int k = 0; k < modes; ++k)
            if (SDL_GetDisplayMode(i, k, &dm) == 0) d.resolutions.push_back({dm.w, dm.h, dm.refresh_rate, 1});
        std::sort(d.resolutions.begin(), d.resolutions.end(), [](const Resolution& a, const Resolution& b) {
            if (a.width != b.width) return a.width < b.width;
            if (a.height != b.height) return a.height < b.height;
            return a.refreshRate() < b.refreshRate();
        });
        // Needs the sort above, as std::unique only removes neighbours. SDL can list one size and
        // rate several times with different pixel formats, which Resolution does not record.
        d.resolutions.erase(std::unique(d.resolutions.begin(), d.resolutions.end()), d.resolutions.end());
        out.push_back(std::move(d));
    }
    return out;
}

int SdlPlatform::currentDisplay() const {
    int i = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    return i < 0 ? 0 : i;
}

// The size is the drawable one in pixels, so on a high-density display it can exceed the window's
// own size. The rate falls back to 60 when SDL does not know it.
Resolution SdlPlatform::currentResolution() const {
    Vector2Int s = ScreenSize();
    SDL_DisplayMode dm;
    int rate = 60;
    if (window_ && SDL_GetWindowDisplayMode(window_, &dm) == 0 && dm.refresh_rate > 0) rate = dm.refresh_rate;
    return {s.x, s.y, rate, 1};
}

void SdlPlatform::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    if (!window_) return;
    mode_ = mode;
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: {
            SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, refreshRate, nullptr}, got;
            // SDL finds no mode when the size is larger than any the display offers; the window
            // then goes full screen with the mode it had before.
            if (SDL_GetClosestDisplayMode(currentDisplay(), &want, &got))
                SDL_SetWindowDisplayMode(window_, &got);
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
            break;
        }
        // This mode and the maximized one take their size from the desktop and ignore width and
        // height.
        case FullScreenMode::FullScreenWindow:
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        case FullScreenMode::MaximizedWindow:
            SDL_SetWindowFullscreen(window_, 0);
            SDL_MaximizeWindow(window_);
            break;
        case FullScreenMode::Windowed: {
            // Full screen and maximized are undone first, because a size set in those states would
            // not shape the normal window.
            SDL_SetWindowFullscreen(window_, 0);
            SDL_RestoreWindow(window_);
            int w = width, h = height;
            // A missing size means keeping the current one, which still goes through placement and
            // may shrink to fit.
            if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
            PlaceWindow(w, h);
            break;
        }
    }
}

// Finds the usable area and the frame of the window's current display, falling back to the full
// bounds when SDL cannot tell the usable ones. False means neither is known, and the outputs are
// left untouched.
bool SdlPlatform::UsableArea(ScreenRect& usable, WindowFrame& frame) const {
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) display = 0;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0) return false;
    usable = {r.x, r.y, r.w, r.h};
    // Without a window manager (or before it framed the window) there is no frame.
    int top = 0, left = 0, bottom = 0, right = 0;
    // SDL hands the borders over as top, left, bottom, right, whereas WindowFrame starts with
    // left, so the order changes here.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) frame = {left, top, right, bottom};
    return true;
}

// Sizes and centres the window, scaling it down if needed. On a 1280 x 720 area at the origin with
// a 30-pixel title bar, a wanted 1280 x 720 has 690 rows of room and becomes 1226 x 690 at (27,
// 30). With no known area only the size is set.
void SdlPlatform::PlaceWindow(int width, int height) {
    ScreenRect usable;
    WindowFrame frame;
    if (!UsableArea(usable, frame)) {
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    // The qualifier is needed: inside the class, the plain name finds this method and not the free
    // function.
    const ScreenRect placed = engine::PlaceWindow(usable, {width, height}, frame);
    SDL_SetWindowSize(window_, placed.width, placed.height);
    SDL_SetWindowPosition(window_, placed.x, placed.y);
}

// PollEvents calls this on size changes, not on moves, so dragging a window partly off its display
// does not pull it back. Placing the window can raise another size event; that one ends here once
// the window lies inside.
void SdlPlatform::KeepWindowInside() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // Full-screen and maximized windows get their size from the system and must not be pushed back
    // to a normal placement.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
    ScreenRect usable, window;
    WindowFrame frame;
    if (!UsableArea(usable, frame)) return;
    SDL_GetWindowPosition(window_, &window.x, &window.y);
    SDL_GetWindowSize(window_, &window.width, &window.height);
    if (!LiesInside(usable, window, frame)) PlaceWindow(window.width, window.height);
}

// Before Open the wish is only stored, and Open uses it when it makes the renderer. Later the
// renderer is switched and queried again, as it may refuse; vsync_ then still holds the wish while
// vsyncInForce_ tells Present what applies.
void SdlPlatform::SetVSync(bool on) {
    vsync_ = on;
    if (!device_) return;
    SDL_RenderSetVSync(device_->renderer(), on ? 1 : 0);
    UpdateRendererState(device_->renderer());
}

// Names a key by its keycode, which follows the keyboard layout and not the key's place. The
// ranges rely on consecutive codes: SDLK_c is two past SDLK_a and gives "C", SDLK_3 gives
// "Alpha3". A key without a name returns an empty string, and PollEvents then feeds no key.
std::string SdlPlatform::KeyName(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, char('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return "Alpha" + std::string(1, char('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(1 + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return "Keypad" + std::string(1, char('1' + (k - SDLK_KP_1)));
    switch (k) {
        // SDL numbers keypad 0 after keypad 9, so it falls outside the range handled above.
        case SDLK_KP_0:
            return "Keypad0";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
            return "Return";
        case SDLK_KP_ENTER:
            return "KeypadEnter";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_TAB:
            return "Tab";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_DELETE:
            return "Delete";
        case SDLK_UP:
            return "UpArrow";
        case SDLK_DOWN:
            return "DownArrow";
        case SDLK_LEFT:
            return "LeftArrow";
        case SDLK_RIGHT:
            return "RightArrow";
        case SDLK_LCTRL:
            return "LeftControl";
        case SDLK_RCTRL:
            return "RightControl";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_RSHIFT:
            return "RightShift";
        case SDLK_LALT:
            return "LeftAlt";
        case SDLK_RALT:
            return "RightAlt";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_PAGEUP:
            return "PageUp";
        case SDLK_PAGEDOWN:
            return "PageDown";
        case SDLK_MINUS:
            return "Minus";
        case SDLK_EQUALS:
            return "Equals";
        case SDLK_BACKQUOTE:
            return "BackQuote";
        default:
            return {};
    }
}

}  // namespace engine
