// Pins the game's UI root in a real window: once the start-up has run, the window is made 1024 x 768
// (4:3); the cameras are letterboxed to 16:9 again, so black bars fill the top and bottom 96 rows, the frame-rate text shows at
// the top left of the picture and the version text at its bottom right (checked by sampling).
// Without a display the test is skipped; tests/scripts/smoke.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Feature/Global.h"
#include "GameWindow.h"
#include "support/Harness.h"

using namespace engine;

TEST(Smoke, UiRootShowsFpsAndVersionTextsLetterboxedAt1024x768) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (DISPLAY is not set); run tests/scripts/smoke.sh for Xvfb";
    std::string shotPath = testing_support::TempDir("uiroot") + "/shot.png";
    {
        std::string err;
        auto game = smoke_tests::StartGameInWindow("uiroot-data", err);
        if (!game) GTEST_SKIP() << "no display could be had: " << err;
        Runtime& rt = *game;
        for (int i = 0; i < 200; ++i) rt.RunFrame();
        rt.platform().SetResolution(1024, 768, FullScreenMode::Windowed);
        // The window settles and the frame-rate text is measured over real time.
        double until = rt.time().unscaledTime() + 2.5;
        for (int i = 0; i < 2000 && rt.time().unscaledTime() < until; ++i) rt.RunFrame();
        rt.platform().CaptureScreenshot(shotPath);
        for (int i = 0; i < 3; ++i) rt.RunFrame();

        Image shot;
        ASSERT_TRUE(smoke_tests::ReadShot(rt, shotPath, shot, "OSTREL_UIROOT_SHOT"));
        ASSERT_EQ(shot.width, 1024);
        ASSERT_EQ(shot.height, 768);
        auto bright = [&](int x0, int y0, int x1, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Color32& p = shot.at(x, y);
                    n += p.r > 150 && p.g > 150 && p.b > 150;
                }
            return n;
        };
        auto dark = [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < 1024; x += 3) {
                    const Color32& p = shot.at(x, y);
                    if (p.r > 16 || p.g > 16 || p.b > 16) return false;
                }
            return true;
        };
        // Rows of the top bar away from the window's edge: right after a resize, a virtual X server
        // may hand back the first rows of the window before they have been drawn again.
        EXPECT_TRUE(dark(56, 92)) << "top bar";
        EXPECT_TRUE(dark(676, 768)) << "bottom bar";
        EXPECT_GT(bright(0, 96, 320, 170), 30) << "frame-rate text at the top left";
        EXPECT_GT(bright(704, 600, 1024, 672), 30) << "version text at the bottom right";
        // The middle shows the opening animation, whose frames the menu screenshots check.
    }
    Marovane::Runtime::Global::WORLD = nullptr;
}
