#pragma once
// The supported frame rates and the chosen one, and the frame-rate text of the UI root: the mean
// render and game frame time over the last 120 frames.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
}

namespace Ostrel::UI {

// The last 120 frame durations and their running sum.
struct FrameSampleWindow {
    static constexpr size_t kSize = 120;
    std::deque<float> deltas;
    float sum = 0;
    // The mean over the last 120 durations, or -1 while fewer were fed.
    float Feed(float delta);
};

class ScreenUtil_RefreshRate {
public:
    static inline std::vector<int> SupportRateList;
    static inline int RefreshRateIndex = -1;
    static engine::UiEvent<int>& OnRefreshRateChange();

    static void SetRefreshRate(int targetRateIndex);
    static void UpdateRefreshRateIndex(int targetRate);
    // Called by the UI root every frame with its frame-rate text.
    static void OnUpdateFPS(engine::Text* FPSText);
    // The measurement behind OnUpdateFPS: feeds the real time R and the game time T (seconds since
    // start-up) and returns the text once both windows are full.
    static std::optional<std::string> Measure(float R, float T);
    // The text for mean frame times a (real) and b (game), in seconds; a mean of 0 shows 0.
    static std::string FormatFPS(float a, float b);
    // Takes the current rate as the chosen one and sets it as the target frame rate; the platform
    // paces the frames.
    static void Init();

    static void Reset();

    using SampleWindow = FrameSampleWindow;
    static inline float currentFrameTime = 0;
    static inline float lastRealtime = 0;
    static inline float lastTime = 0;
    static inline SampleWindow realtimeDeltas;
    static inline SampleWindow timeDeltas;
};

}  // namespace Ostrel::UI
