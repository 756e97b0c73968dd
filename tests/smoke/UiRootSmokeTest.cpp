// Pins the game's UI root in a real window: once the start-up has run, the window is made 1024 x 768
// (4:3); the cameras are letterboxed to 16:9 again, so black bars fill the top and bottom 96 rows, the frame-rate text shows at
// the top left of the picture and the version text at its bottom right (checked by sampling).
// Without a display the test is skipped; tests/scripts/smoke.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Feature/Global.h"
#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/render/ImageCodec.h"
#include "support/Harness.h"

using namespace engine;

TEST(Smoke, UiRootShowsFpsAndVersionTextsLetterboxedAt1024x768) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (DISPLAY is not set); run tests/scripts/smoke.sh for Xvfb";
    std::string shotPath = testing_support::TempDir("uiroot") + "/shot.png";
    PlatformOptions opt;
    std::string err;
    auto platform = MakePlatform(opt, err);
    if (!platform) GTEST_SKIP() << "no display could be had: " << err;
    {
        Runtime rt(std::move(platform));
        Marovane::Runtime::GameOptions options;
        options.contentDir = testing_support::ContentDir();
        options.dataDir = testing_support::TempDir("uiroot-data");
        Marovane::Runtime::PrepareRuntime(rt, options);
        Marovane::Runtime::LoadStartupScene(rt);
        for (int i = 0; i < 200; ++i) rt.RunFrame();
        rt.platform().SetResolution(1024, 768, FullScreenMode::Windowed);
        // The window settles and the frame-rate text is measured over real time.
        double until = rt.time().unscaledTime() + 2.5;
        for (int i = 0; i < 2000 && rt.time().unscaledTime() < until; ++i) rt.RunFrame();
        rt.platform().CaptureScreenshot(shotPath);
        for (int i = 0; i < 3; ++i) rt.RunFrame();

        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(shotPath, bytes, &err)) << err;
        Image shot;
        ASSERT_TRUE(rt.platform().images().Decode(bytes, shot, err)) << err;
        if (const char* keep = std::getenv("OSTREL_UIROOT_SHOT")) WriteFileAtomic(keep, bytes);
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
