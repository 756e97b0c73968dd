#pragma once
// The supported 16:9 resolutions (one per height) and the chosen one, and switching between
// windowed, full-screen-window and exclusive full-screen modes. The maximised window counts as
// windowed.
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiEvent.h"

namespace Ostrel::UI {

class ScreenUtil_Resolution {
public:
    static inline std::vector<engine::Resolution> SupportResolutionList;
    static inline int ResolutionIndex = -1;
    // (resolution index, screen mode) whenever a resolution or mode is applied.
    static engine::UiEvent<int, int>& OnResolutionChange();

    // 0 exclusive full screen, 1 full-screen window, 2 maximised (applied as windowed), 3 windowed;
    // anything else raises std::out_of_range naming "fullScreenMode".
    static void SetScreenMode(int fullScreenMode);
    static void SetResolution(int targetIndex);
    static void UpdateResolutionIndex(int width, int height);
    static engine::Resolution GetMaxWindowedResolution();
    // The resolution watchdog: every 5 seconds re-applies the chosen resolution when the screen
    // differs from it. Not started by the game.
    static engine::Task<void> Init();

    static void Reset();

private:
    static void Apply(int mode);
};

}  // namespace Ostrel::UI
