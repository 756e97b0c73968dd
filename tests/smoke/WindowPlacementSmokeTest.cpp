// Pins where the game's window lies on the display, as the X server itself reports it (xwininfo):
// started as the player starts it, once the start-up has sized it from the display's resolution
// list, the window lies wholly inside the display and is centred on it, 16:9 and as large as the
// display allows (a 16:9 display's own size; on a 4:3 one the first size scaled down to the
// display's width); a windowed size asked larger than the display and the settings page's windowed
// button keep it inside and centred, and a window of another shape shows the game letterboxed
// between black bars. tests/scripts/window_place.sh runs it under Xvfb at 1920 x 1080, 1024 x 768
// and 2560 x 1440; without a display or without xwininfo (package x11-utils) it is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "Feature/Global.h"
#include "GameWindow.h"
#include "UI/Screen/ScreenUtil_Resolution.h"
#include "engine/platform/WindowPlacement.h"
#include "support/Harness.h"

using namespace engine;

namespace {

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The root window's size and the game window's place, as the X server has them.
struct XView {
    bool found = false;
    ScreenRect root, window;
};
XView AskX() {
    XView v;
    std::smatch m;
    const std::string root = Shell("xwininfo -root 2>/dev/null");
    static const std::regex width(R"(Width: (\d+))"), height(R"(Height: (\d+))");
    if (std::regex_search(root, m, width)) v.root.width = std::stoi(m[1]);
    if (std::regex_search(root, m, height)) v.root.height = std::stoi(m[1]);
    // A line of the tree: 0x1a00002 "ostrel": ("ostrel" "ostrel")  1024x576+0+96  +0+96
    static const std::regex line(R"re("ostrel":.*\s(\d+)x(\d+)[+-]+-?\d+[+-]+-?\d+\s+\+?(-?\d+)\+?(-?\d+))re");
    const std::string tree = Shell("xwininfo -root -tree 2>/dev/null");
    if (std::regex_search(tree, m, line)) {
        v.found = true;
        v.window = {std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[1]), std::stoi(m[2])};
    }
    return v;
}

std::string Text(const ScreenRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at (" + std::to_string(r.x) + ", " +
           std::to_string(r.y) + ")";
}

// Inside the display, centred within a pixel.
void ExpectInsideAndCentred(const XView& v, const std::string& when) {
    ASSERT_TRUE(v.found) << when << ": no window named ostrel in xwininfo's tree";
    EXPECT_TRUE(LiesInside({0, 0, v.root.width, v.root.height}, v.window))
        << when << ": the window is " << Text(v.window) << " on a display of " << Text(v.root);
    const int left = v.window.x, right = v.root.width - v.window.x - v.window.width;
    const int top = v.window.y, bottom = v.root.height - v.window.y - v.window.height;
    EXPECT_LE(std::abs(left - right), 1) << when << ": " << Text(v.window);
    EXPECT_LE(std::abs(top - bottom), 1) << when << ": " << Text(v.window);
}

}  // namespace

TEST(WindowPlacement, TheGameWindowLiesCentredInsideTheDisplay) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run tests/scripts/window_place.sh for Xvfb";
    if (Shell("command -v xwininfo").empty()) GTEST_SKIP() << "xwininfo is not installed (package x11-utils)";
    std::string err;
    auto game = smoke_tests::StartGameInWindow("window-place-data", err);
    if (!game) GTEST_SKIP() << "no display could be had: " << err;
    Runtime& rt = *game;
    for (int i = 0; i < 200; ++i) rt.RunFrame();
    ASSERT_NE(Marovane::Runtime::Global::UI, nullptr) << "the start-up has not run";

    XView v = AskX();
    ASSERT_GT(v.root.width, 0);
    ASSERT_NO_FATAL_FAILURE(ExpectInsideAndCentred(v, "after the start-up"));
    // As large as the display allows for 16:9.
    const bool wide = v.root.width * 9 == v.root.height * 16;
    const ScreenRect full = wide ? ScreenRect{0, 0, v.root.width, v.root.height}
                                 : PlaceWindow({0, 0, v.root.width, v.root.height}, {1280, 720});
    EXPECT_EQ(v.window, full) << Text(v.window);
    EXPECT_EQ(rt.platform().ScreenSize(), (Vector2Int{full.width, full.height}));

    // A windowed size larger than the display (a resolution of another display, a stale setting).
    rt.platform().SetResolution(3840, 2160, FullScreenMode::Windowed);
    for (int i = 0; i < 5; ++i) rt.RunFrame();
    ASSERT_NO_FATAL_FAILURE(ExpectInsideAndCentred(AskX(), "after a 3840 x 2160 window was asked"));
    // The settings page's windowed button.
    Ostrel::UI::ScreenUtil_Resolution::SetScreenMode(3);
    for (int i = 0; i < 5; ++i) rt.RunFrame();
    ASSERT_NO_FATAL_FAILURE(ExpectInsideAndCentred(AskX(), "after the windowed button"));

    // A window of another shape: the game between black bars above and below.
    const int h = v.root.height * 3 / 4, w = h;  // square
    rt.platform().SetResolution(w, h, FullScreenMode::Windowed);
    for (int i = 0; i < 10; ++i) rt.RunFrame();
    v = AskX();
    ASSERT_NO_FATAL_FAILURE(ExpectInsideAndCentred(v, "a square window"));
    EXPECT_EQ(v.window.width, w);
    const std::string shotPath = testing_support::TempDir("window-place") + "/square.png";
    rt.platform().CaptureScreenshot(shotPath);
    for (int i = 0; i < 3; ++i) rt.RunFrame();
    Image shot;
    ASSERT_TRUE(smoke_tests::ReadShot(rt, shotPath, shot, "OSTREL_PLACE_SHOT"));
    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
    const int bar = (h - w * 9 / 16) / 2;
    int lit = 0, inside = 0;
    auto on = [](const Color32& p) { return p.r > 16 || p.g > 16 || p.b > 16; };
    for (int x = 0; x < w; x += 2) {
        for (int y = 0; y < bar - 2; ++y) lit += on(shot.at(x, y)) + on(shot.at(x, h - 1 - y));
        for (int y = bar + 2; y < h - bar - 2; y += 4) inside += on(shot.at(x, y));
    }
    EXPECT_EQ(lit, 0) << "the bars above and below the game";
    EXPECT_GT(inside, 0) << "the game between the bars";
}
