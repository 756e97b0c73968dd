/*
 * Keeps the chosen frame rate as an index into SupportRateList, passes rates to the platform as
 * the target, and measures frame times. OnUpdateFPS feeds the two clocks to Measure, which turns
 * them into durations, keeps one sample window for each clock and has FormatFPS write the text
 * once both are full. Only SetRefreshRate raises OnRefreshRateChange.
 */
#include "UI/Screen/ScreenUtil_RefreshRate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "UI/Screen/ScreenUtil.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace Ostrel::UI {

engine::UiEvent<int>& ScreenUtil_RefreshRate::OnRefreshRateChange() {
    static engine::UiEvent<int> e;
    return e;
}

namespace {
// Does nothing without a running engine, so the index can be changed before there is a platform.
void SetTargetFrameRate(int fps) {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().platform().SetTargetFrameRate(fps);
}
}  // namespace

void ScreenUtil_RefreshRate::SetRefreshRate(int targetRateIndex) {
    // Only indices of the list are meaningful; an empty list has none.
    if (targetRateIndex < 0 || size_t(targetRateIndex) >= SupportRateList.size()) return;
    RefreshRateIndex = targetRateIndex;
    SetTargetFrameRate(SupportRateList[size_t(RefreshRateIndex)]);
    OnRefreshRateChange().Invoke(RefreshRateIndex);
}

// A rate found in the list changes the index alone, not the platform's target. Any other rate
// selects and applies the first entry: 75 with the list {60, 120} gives index 0 and a target of
// 60. An empty list leaves -1.
void ScreenUtil_RefreshRate::UpdateRefreshRateIndex(int targetRate) {
    auto it = std::find(SupportRateList.begin(), SupportRateList.end(), targetRate);
    if (it != SupportRateList.end()) {
        RefreshRateIndex = int(it - SupportRateList.begin());
        return;
    }
    RefreshRateIndex = -1;
    if (!SupportRateList.empty()) {
        RefreshRateIndex = 0;
        SetTargetFrameRate(SupportRateList[0]);
    }
}

// The running sum spares adding up 120 values every frame. The 120th call fills the window and
// still returns -1; the first mean comes from the 121st.
float FrameSampleWindow::Feed(float delta) {
    if (deltas.size() < kSize) {
        deltas.push_back(delta);
        sum += delta;
        return -1;
    }
    sum -= deltas.front();
    deltas.pop_front();
    sum += delta;
    deltas.push_back(delta);
    return sum / float(kSize);
}

std::string ScreenUtil_RefreshRate::FormatFPS(float a, float b) {
    // A mean of 0 (the game clock standing still at time scale 0) shows 0, not a division by zero;
    // the running sum keeps a rounding residue of the old durations, so "0" is below a microsecond.
    auto fps = [](float mean) { return mean > 1e-6f ? 1.0f / mean : 0.0f; };
    char buf[160];
    // Means of 0.016667 and 0 give 60.0 (16.667ms) for the render line and 0.0 (0.000ms) for the
    // game line.
    std::snprintf(buf, sizeof buf, "Render FPS : %.1f (%.3fms)\n  Game FPS : %.1f (%.3fms)", double(fps(a)),
                  double(a * 1000.0f), double(fps(b)), double(b * 1000.0f));
    return buf;
}

std::optional<std::string> ScreenUtil_RefreshRate::Measure(float R, float T) {
    std::optional<std::string> text;
    // The first call has no earlier clock values to subtract from and only stores them. With both
    // clocks above 0 from the start, 120 more calls fill the windows and the 122nd returns the
    // first text.
    if (T > 0 && lastRealtime > 0) {
        float a = realtimeDeltas.Feed(R - lastRealtime);
        float b = timeDeltas.Feed(T - lastTime);
        if (a >= 0 && b >= 0) text = FormatFPS(a, b);
    }
    lastRealtime = R;
    lastTime = T;
    return text;
}

void ScreenUtil_RefreshRate::Init() {
    int rate = ScreenUtil::GetRefreshRate(ScreenUtil::Display().currentResolution());
    UpdateRefreshRateIndex(rate);
    // Set last, so the display's own rate is the target even when it is not in the list and the
    // line above fell back to the first entry.
    SetTargetFrameRate(rate);
}

void ScreenUtil_RefreshRate::Reset() {
    SupportRateList.clear();
    RefreshRateIndex = -1;
    OnRefreshRateChange().RemoveAllListeners();
    currentFrameTime = lastRealtime = lastTime = 0;
    realtimeDeltas = FrameSampleWindow{};
    timeDeltas = FrameSampleWindow{};
}

}  // namespace Ostrel::UI

namespace Ostrel::UI {

void ScreenUtil_RefreshRate::OnUpdateFPS(engine::Text* FPSText) {
    if (!engine::Runtime::HasCurrent()) return;
    auto& time = engine::Runtime::Current().time();
    // Measured even while the text is absent or disabled, so that the windows are already full
    // when it is enabled.
    auto text = Measure(float(time.unscaledTime()), float(time.time()));
    if (text && FPSText && FPSText->enabled()) FPSText->setText(*text);
}

}  // namespace Ostrel::UI
