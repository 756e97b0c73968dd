#pragma once
// The display utilities: letterboxing cameras to 16:9 (and again whenever the screen size
// changes), the size of the letterboxed view, the display queries, and the support lists of
// resolutions and frame rates built from the display's modes.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Camera;
}

namespace Ostrel::UI {

class ScreenUtil {
public:
    static constexpr float kAspect16x9 = 1.7777778f;

    // The size in pixels of the view of the last letterboxed camera.
    static inline float ScreenWidth = 0;
    static inline float ScreenHeight = 0;
    static inline int CurrentMonitorIndex = -1;
    // Raised after the support lists were rebuilt.
    static engine::UiEvent<>& OnUpdateSupportList();

    // The normalised viewport that letterboxes a screen of that size to 16:9.
    static engine::Rect LetterboxViewport(engine::Vector2Int screen);
    // Letterboxes the camera on the current screen and remembers its view size; the camera is
    // letterboxed again by OnUpdate_MonitorChange whenever the screen size changes.
    static void SetCameraAspect(engine::Camera* camera);
    // Stores ScreenWidth/ScreenHeight from a viewport on a screen.
    static void StoreViewSize(const engine::Rect& viewport, engine::Vector2Int screen);

    // The running platform, which answers the display queries.
    static engine::Platform& Display();
    // Called at start-up, before any settings page binds the lists: builds them from the modes of
    // the current display.
    static void InitDisplay();

    static bool IsFullScreen();
    static bool IsFullScreenWindow();
    static bool IsWindowed();
    static std::string GetResolutionText(const engine::Resolution& r);
    static float GetAspectRatio(const engine::Resolution& r);
    static int GetRefreshRate(const engine::Resolution& r);
    static engine::DisplayInfo GetCurrentDisplay();
    static engine::Resolution GetCurrentMonitorSystemResolution();
    static engine::Resolution GetCurrentMonitorRenderResolution();
    static engine::Resolution GetCurrentMonitorNativeResolution();

    // Called by the game world at the start of every frame: re-letterboxes the cameras after the
    // screen size changed.
    static void OnUpdate_MonitorChange();
    // Re-fits the display after a change of monitor.
    static void ChangeMonitor();
    // Rebuilds both support lists from the display's full-screen modes.
    static void UpdateSupportList();

    // Forgets the cameras and both lists (tests).
    static void Reset();
    static void ResetCameras();
};

}  // namespace Ostrel::UI
