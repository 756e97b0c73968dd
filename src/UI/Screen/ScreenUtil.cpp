/*
 * Works out the 16:9 viewport, answers questions about the display and builds the lists of frame
 * rates and resolutions that ScreenUtil_RefreshRate and ScreenUtil_Resolution hold.
 * UpdateSupportList filters the modes of the current display and picks the starting indices while
 * either is still -1. ChangeMonitor rebuilds the lists, finds the old rate again and applies a
 * size that suits the present screen mode. The state is static and shared by the three classes, so
 * Reset clears it for all of them.
 */
#include "UI/Screen/ScreenUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "UI/Screen/ScreenUtil_RefreshRate.h"
#include "UI/Screen/ScreenUtil_Resolution.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"

namespace Ostrel::UI {

using Ostrel::Utility::DebugUtil;

namespace {
using engine::FullScreenMode;

// A mode is tested against the two tables separately: 2560 x 1440 at 165 Hz adds its resolution
// but no rate.
constexpr int kRates[] = {30, 40, 60, 75, 120, 144, 240};
constexpr int kHeights[] = {360, 480, 720, 768, 900, 1080, 1440, 2160};
}  // namespace

engine::UiEvent<>& ScreenUtil::OnUpdateSupportList() {
    static engine::UiEvent<> e;
    return e;
}

// r compares the screen's aspect with 16:9. For 1920 x 1200 it is 0.9, which gives full width,
// height 0.9 and bars of 0.05 above and below. For 2560 x 1080 it is about 1.333, which gives
// width 0.75 and bars of 0.125 at the sides. A screen without area gets the full viewport, which
// avoids dividing by zero.
engine::Rect ScreenUtil::LetterboxViewport(engine::Vector2Int screen) {
    float w = float(screen.x), h = float(screen.y);
    if (!(w > 0) || !(h > 0)) return {0, 0, 1, 1};
    float r = (w / h) / kAspect16x9;
    if (r < 1) return {0, (1 - r) / 2, 1, r};
    float vw = 1 / r;
    return {(1 - vw) / 2, 0, vw, 1};
}

// For a 1920 x 1200 screen letterboxed to height 0.9 this stores 1920 and 1080, the size without
// the bars.
void ScreenUtil::StoreViewSize(const engine::Rect& viewport, engine::Vector2Int screen) {
    ScreenHeight = viewport.height * float(screen.y);
    ScreenWidth = viewport.width * float(screen.x);
}

engine::Platform& ScreenUtil::Display() { return engine::Runtime::Current().platform(); }

void ScreenUtil::InitDisplay() { UpdateSupportList(); }

bool ScreenUtil::IsFullScreen() { return Display().screenMode() == FullScreenMode::ExclusiveFullScreen; }
bool ScreenUtil::IsFullScreenWindow() { return Display().screenMode() == FullScreenMode::FullScreenWindow; }
bool ScreenUtil::IsWindowed() { return Display().screenMode() == FullScreenMode::Windowed; }

std::string ScreenUtil::GetResolutionText(const engine::Resolution& r) {
    return std::to_string(r.width) + " x " + std::to_string(r.height);
}

float ScreenUtil::GetAspectRatio(const engine::Resolution& r) {
    return r.height != 0 ? float(r.width) / float(r.height) : 0.0f;
}

// Rounding lets a fractional rate match the whole numbers of kRates: 59.94 Hz counts as 60. A
// denominator of 0 or less gives 0, which is not in that table.
int ScreenUtil::GetRefreshRate(const engine::Resolution& r) {
    if (r.refreshRateDenominator <= 0) return 0;
    double v = std::nearbyint(r.refreshRate());
    return std::isfinite(v) ? int(v) : 0;
}

engine::DisplayInfo ScreenUtil::GetCurrentDisplay() {
    auto displays = Display().Displays();
    // When no display is listed, the current resolution stands in for the display's size and the
    // mode list keeps its default.
    if (displays.empty()) {
        engine::Resolution c = Display().currentResolution();
        engine::DisplayInfo d;
        d.systemWidth = c.width;
        d.systemHeight = c.height;
        return d;
    }
    // With a single display the stored choice does not matter, so it is not asked for and a
    // missing one is not logged.
    if (displays.size() == 1) return displays[0];
    int chosen = Display().currentDisplay();
    if (chosen < 0) {
        DebugUtil::LogError("未在注册表中找到显示器设置, 返回默认显示器, 重启游戏即可修复", DebugUtil::红);
        return displays[0];
    }
    // An index beyond the connected displays (a display was unplugged) falls back to the first.
    return size_t(chosen) < displays.size() ? displays[size_t(chosen)] : displays[0];
}

// Only the size is replaced; the refresh rate stays that of the current resolution.
engine::Resolution ScreenUtil::GetCurrentMonitorSystemResolution() {
    engine::Resolution r = Display().currentResolution();
    engine::DisplayInfo d = GetCurrentDisplay();
    r.width = d.systemWidth;
    r.height = d.systemHeight;
    return r;
}

engine::Resolution ScreenUtil::GetCurrentMonitorRenderResolution() {
    // The platform renders at the display's own size.
    return GetCurrentMonitorSystemResolution();
}

// Takes the last mode as the native one, so it depends on the platform listing the largest mode
// last. Without modes the size is 0 x 0, which ChangeMonitor tests for before applying it.
engine::Resolution ScreenUtil::GetCurrentMonitorNativeResolution() {
    auto modes = GetCurrentDisplay().resolutions;
    if (modes.empty()) return {0, 0, 0, 1};
    return modes.back();
}

void ScreenUtil::ChangeMonitor() {
    auto& rates = ScreenUtil_RefreshRate::SupportRateList;
    // The index is only a position in the old list, so the rate itself is saved before the
    // rebuild. With 60 chosen from {30, 60, 144} the index is 1; if the new list is {60, 75} it
    // becomes 0. A rate the new display lacks falls back to the first entry.
    int idx = ScreenUtil_RefreshRate::RefreshRateIndex;
    bool hadRate = idx >= 0 && size_t(idx) < rates.size();
    int rate = hadRate ? rates[size_t(idx)] : 0;
    UpdateSupportList();
    if (hadRate) ScreenUtil_RefreshRate::UpdateRefreshRateIndex(rate);
    engine::Resolution r;
    FullScreenMode mode;
    switch (Display().screenMode()) {
        case FullScreenMode::Windowed:
        case FullScreenMode::MaximizedWindow:
            r = ScreenUtil_Resolution::GetMaxWindowedResolution();
            mode = FullScreenMode::Windowed;
            break;
        case FullScreenMode::FullScreenWindow:
            r = GetCurrentMonitorSystemResolution();
            mode = FullScreenMode::FullScreenWindow;
            break;
        default:
            r = GetCurrentMonitorNativeResolution();
            mode = FullScreenMode::ExclusiveFullScreen;
            break;
    }
    ScreenUtil_Resolution::UpdateResolutionIndex(r.width, r.height);
    if (r.width > 0 && r.height > 0) Display().SetResolution(r.width, r.height, mode);
    // UpdateSupportList returns before raising the event once both indices are set, so listeners
    // are told of the new lists here.
    OnUpdateSupportList().Invoke();
}

void ScreenUtil::UpdateSupportList() {
    auto& rates = ScreenUtil_RefreshRate::SupportRateList;
    auto& resolutions = ScreenUtil_Resolution::SupportResolutionList;
    rates.clear();
    resolutions.clear();
    for (const auto& r : GetCurrentDisplay().resolutions) {
        float aspect = GetAspectRatio(r);
        // The tolerance is relative, about 0.0000018 at 16:9, and absorbs float rounding only:
        // 1920 x 1080 passes, 1366 x 768 (1.7786) does not.
        if (!(std::fabs(kAspect16x9 - aspect) < 0.000001f * std::max(std::fabs(aspect), kAspect16x9))) continue;
        int rate = GetRefreshRate(r);
        if (std::find(std::begin(kRates), std::end(kRates), rate) != std::end(kRates) &&
            std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
        // The first mode of a height stands for all of them: 1920 x 1080 at 60 and at 144 Hz gives
        // one resolution and two rates.
        if (std::find(std::begin(kHeights), std::end(kHeights), r.height) != std::end(kHeights) &&
            std::none_of(resolutions.begin(), resolutions.end(), [&](auto& e) { return e.height == r.height; }))
            resolutions.push_back(r);
    }
    // Sorting makes entry 0 the lowest rate, which UpdateRefreshRateIndex uses as its fallback.
    // The resolutions keep the platform's order.
    std::sort(rates.begin(), rates.end());
    // Once a rate and a resolution are chosen, a rebuild leaves both indices alone; ChangeMonitor
    // looks them up again itself.
    if (ScreenUtil_RefreshRate::RefreshRateIndex != -1 && ScreenUtil_Resolution::ResolutionIndex != -1) return;
    engine::Resolution current = Display().currentResolution();
    ScreenUtil_RefreshRate::UpdateRefreshRateIndex(GetRefreshRate(current));
    ScreenUtil_Resolution::UpdateResolutionIndex(current.width, current.height);
    OnUpdateSupportList().Invoke();
}

void ScreenUtil::Reset() {
    ScreenWidth = ScreenHeight = 0;
    CurrentMonitorIndex = -1;
    OnUpdateSupportList().RemoveAllListeners();
    ResetCameras();
    ScreenUtil_RefreshRate::Reset();
    ScreenUtil_Resolution::Reset();
}

}  // namespace Ostrel::UI
