/*
 * Holds the chosen resolution as an index into SupportResolutionList and applies it together with
 * a screen mode. SetScreenMode may move the resolution to suit the new mode, and SetResolution may
 * change the mode to suit the new resolution; both end in Apply, which sets the platform and
 * raises the event. UpdateResolutionIndex moves the index without raising it. Modes travel as the
 * integer values of FullScreenMode.
 */
#include "UI/Screen/ScreenUtil_Resolution.h"

#include <algorithm>
#include <stdexcept>

#include "UI/Screen/ScreenUtil.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"

namespace Ostrel::UI {

using engine::FullScreenMode;

engine::UiEvent<int, int>& ScreenUtil_Resolution::OnResolutionChange() {
    static engine::UiEvent<int, int> e;
    return e;
}

namespace {
bool HasChosen() {
    auto& list = ScreenUtil_Resolution::SupportResolutionList;
    int i = ScreenUtil_Resolution::ResolutionIndex;
    return i >= 0 && size_t(i) < list.size();
}
// Does not check the index: call it only after HasChosen or after clamping the index into a list
// that is not empty.
const engine::Resolution& Chosen() {
    return ScreenUtil_Resolution::SupportResolutionList[size_t(ScreenUtil_Resolution::ResolutionIndex)];
}
int CurrentMode() {
    int m = int(ScreenUtil::Display().screenMode());
    // The maximised window is handled as the windowed mode.
    return m == int(FullScreenMode::MaximizedWindow) ? int(FullScreenMode::Windowed) : m;
}
}  // namespace

void ScreenUtil_Resolution::Apply(int mode) {
    if (HasChosen()) {
        const auto& r = Chosen();
        ScreenUtil::Display().SetResolution(r.width, r.height, FullScreenMode(mode));
    } else {
        // Nothing chosen yet (no 16:9 mode on this display): only the mode changes.
        auto c = ScreenUtil::Display().currentResolution();
        ScreenUtil::Display().SetResolution(c.width, c.height, FullScreenMode(mode));
    }
    // The index sent is -1 when nothing has been chosen, so listeners must not use it unchecked.
    OnResolutionChange().Invoke(ResolutionIndex, mode);
}

void ScreenUtil_Resolution::SetScreenMode(int fullScreenMode) {
    int current = CurrentMode();
    int apply;
    switch (fullScreenMode) {
        case 2:
        case 3: {
            // A window has to be lower than the monitor. On a 1080 monitor with heights 720, 1080
            // and 1440, going from full screen to windowed at 1080 or 1440 moves the choice to
            // 720.
            auto max = GetMaxWindowedResolution();
            if ((current == 0 || current == 1) && HasChosen() && Chosen().height > max.height)
                UpdateResolutionIndex(max.width, max.height);
            apply = 3;
            break;
        }
        case 1: {
            // A full-screen window is no higher than the desktop: 1440 chosen on a 1080 monitor
            // becomes 1080 if the list has the monitor's size, else the choice stays.
            auto sys = ScreenUtil::GetCurrentMonitorSystemResolution();
            if ((current == 3 || current == 0) && HasChosen() && Chosen().height > sys.height)
                UpdateResolutionIndex(sys.width, sys.height);
            apply = 1;
            break;
        }
        case 0: {
            // Here the choice is raised, not lowered: leaving a 720 window on a display whose
            // native height is 2160 selects 2160, provided that size is listed.
            auto native = ScreenUtil::GetCurrentMonitorNativeResolution();
            if ((current == 3 || current == 1) && HasChosen() && Chosen().height < native.height)
                UpdateResolutionIndex(native.width, native.height);
            apply = 0;
            break;
        }
        default:
            // Thrown before Apply, so neither the platform nor the index has changed.
            throw std::out_of_range("fullScreenMode");
    }
    Apply(apply);
}

void ScreenUtil_Resolution::SetResolution(int targetIndex) {
    if (SupportResolutionList.empty()) return;
    // An index out of range is moved to the nearest end: 9 in a list of four becomes 3.
    ResolutionIndex = std::clamp(targetIndex, 0, int(SupportResolutionList.size()) - 1);
    int chosenH = Chosen().height;
    int monitorH = ScreenUtil::GetCurrentMonitorSystemResolution().height;
    int mode;
    // The mode follows from comparing the chosen height with the monitor's. On a 1080 monitor,
    // 1080 gives the full-screen window (1) and 1440 exclusive full screen (0) from every mode.
    // 720 gives a window (3), except from the full-screen window, which stays as it is.
    switch (CurrentMode()) {
        case 3:
            mode = chosenH == monitorH ? 1 : (chosenH > monitorH ? 0 : 3);
            break;
        case 1:
            mode = chosenH <= monitorH ? 1 : 0;
            break;
        default:
            mode = chosenH < monitorH ? 3 : (chosenH == monitorH ? 1 : 0);
            break;
    }
    Apply(mode);
}

void ScreenUtil_Resolution::UpdateResolutionIndex(int width, int height) {
    for (size_t i = 0; i < SupportResolutionList.size(); ++i)
        if (SupportResolutionList[i].width == width && SupportResolutionList[i].height == height) {
            ResolutionIndex = int(i);
            return;
        }
    // A size not in the list leaves an earlier choice as it was. Only when there is none yet is
    // the first entry taken, and then it is also applied as a window.
    if (ResolutionIndex == -1 && !SupportResolutionList.empty()) {
        ResolutionIndex = 0;
        const auto& r = SupportResolutionList[0];
        ScreenUtil::Display().SetResolution(r.width, r.height, FullScreenMode::Windowed);
    }
}

engine::Resolution ScreenUtil_Resolution::GetMaxWindowedResolution() {
    auto sys = ScreenUtil::GetCurrentMonitorSystemResolution();
    // Searches from the end, so it finds the largest fitting size only if the list ascends in
    // height: 720, 900, 1080 on a 1080 monitor gives 900. When no entry is lower, the monitor's
    // own size is returned.
    for (size_t i = SupportResolutionList.size(); i-- > 0;)
        if (SupportResolutionList[i].height < sys.height) return SupportResolutionList[i];
    return sys;
}

engine::Task<void> ScreenUtil_Resolution::Init() {
    while (engine::Runtime::HasCurrent() && !engine::Runtime::Current().quitRequested()) {
        // The wait comes first, so nothing is compared in the first 5 seconds and a request to
        // quit is noticed only after the wait in progress.
        co_await engine::DelayRealtime(5000);
        if (!HasChosen()) continue;
        auto c = ScreenUtil::Display().currentResolution();
        // Going through SetResolution also picks the screen mode anew and raises the change event.
        if (c.width != Chosen().width || c.height != Chosen().height) SetResolution(ResolutionIndex);
    }
}

void ScreenUtil_Resolution::Reset() {
    SupportResolutionList.clear();
    ResolutionIndex = -1;
    OnResolutionChange().RemoveAllListeners();
}

}  // namespace Ostrel::UI
