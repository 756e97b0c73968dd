#pragma once
// What the platform tells of its displays and lets the game change: the full-screen modes of the
// current display, the current resolution and screen mode, the displays' sizes and the chosen
// display. The desktop backend answers from the window system; headless runs and tests use
// StaticDisplayInfo, a fixed list.
#include <string>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    // The refresh rate as a ratio of two integers (59.94 Hz is 60000 / 1001).
    unsigned refreshRateNumerator = 0;
    unsigned refreshRateDenominator = 1;
    bool operator==(const Resolution&) const = default;
};

// 0 exclusive full screen, 1 full-screen window (borderless), 2 maximised window, 3 windowed.
enum class ScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct DisplaySize {
    int systemWidth = 0, systemHeight = 0;        // the display's own resolution
    int renderingWidth = 0, renderingHeight = 0;  // what the game renders to on it
};

class DisplayInfo {
public:
    virtual ~DisplayInfo() = default;
    // Called by the screen utilities when they build their support lists: the current display's
    // full-screen modes, lowest first.
    virtual std::vector<Resolution> FullScreenModes() const = 0;
    // Called by the screen utilities: the current resolution of the screen (window size and rate).
    virtual Resolution CurrentResolution() const = 0;
    // Called by the screen utilities: the current screen mode.
    virtual ScreenMode CurrentScreenMode() const = 0;
    // Called by the screen utilities when the player picks a resolution or a mode.
    virtual void SetResolution(int width, int height, ScreenMode mode) = 0;
    // Called by the screen utilities: every connected display, the first being the main one.
    virtual std::vector<DisplaySize> Displays() const = 0;
    // Called by the screen utilities: the index of the chosen display from the platform's stored
    // setting, or -1 when there is none.
    virtual int ChosenDisplayIndex() const = 0;
};

// A fixed display: the given modes, one display, and a resolution changed only by SetResolution.
class StaticDisplayInfo : public DisplayInfo {
public:
    StaticDisplayInfo() = default;
    StaticDisplayInfo(std::vector<Resolution> modes, Resolution current, ScreenMode mode = ScreenMode::Windowed)
        : modes_(std::move(modes)), current_(current), mode_(mode) {
        displays_.push_back({current.width, current.height, current.width, current.height});
    }
    std::vector<Resolution> FullScreenModes() const override { return modes_; }
    Resolution CurrentResolution() const override { return current_; }
    ScreenMode CurrentScreenMode() const override { return mode_; }
    void SetResolution(int width, int height, ScreenMode mode) override {
        current_.width = width;
        current_.height = height;
        mode_ = mode;
        ++setCount;
    }
    std::vector<DisplaySize> Displays() const override { return displays_; }
    int ChosenDisplayIndex() const override { return chosenDisplay; }

    void SetDisplays(std::vector<DisplaySize> d) { displays_ = std::move(d); }
    void SetMode(ScreenMode m) { mode_ = m; }
    int chosenDisplay = -1;
    int setCount = 0;

private:
    std::vector<Resolution> modes_;
    Resolution current_;
    ScreenMode mode_ = ScreenMode::Windowed;
    std::vector<DisplaySize> displays_;
};

}  // namespace engine
