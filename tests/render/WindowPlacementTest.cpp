// Pins where the window backend puts a window that is not full screen: centred in the display's
// usable area with its frame inside it, at the wanted size when that fits, else scaled down keeping
// its aspect (1280 x 720 on a 1024 x 768 display: 1024 x 576 between equal margins); a usable area
// that starts away from the origin (a second display, a top panel) and a window frame are both
// respected, and every placed window lies inside the area.
#include <gtest/gtest.h>

#include "engine/platform/WindowPlacement.h"

using engine::ScreenRect;
using engine::WindowFrame;

TEST(WindowPlacement, CentredWhollyInsideTheUsableAreaScaledDownToFit) {
    struct Case {
        const char* what;
        ScreenRect usable;
        engine::Vector2Int wanted;
        WindowFrame frame;
        ScreenRect placed;
    } cases[] = {
        {"the display's own size", {0, 0, 1920, 1080}, {1920, 1080}, {}, {0, 0, 1920, 1080}},
        {"smaller than the display", {0, 0, 1920, 1080}, {1280, 720}, {}, {320, 180, 1280, 720}},
        {"wider than a 4:3 display", {0, 0, 1024, 768}, {1280, 720}, {}, {0, 96, 1024, 576}},
        {"the whole of a large display", {0, 0, 2560, 1440}, {2560, 1440}, {}, {0, 0, 2560, 1440}},
        {"beneath a top panel", {0, 32, 1920, 1048}, {1920, 1080}, {}, {28, 32, 1863, 1048}},
        {"with a frame", {0, 0, 1920, 1080}, {1920, 1080}, {2, 30, 2, 2}, {28, 30, 1863, 1048}},
        {"on a second display", {1920, 0, 1280, 1024}, {1280, 720}, {}, {1920, 152, 1280, 720}},
        {"a degenerate wish", {0, 0, 800, 600}, {0, -5}, {}, {399, 299, 1, 1}},
    };
    for (const Case& c : cases) {
        const ScreenRect got = engine::PlaceWindow(c.usable, c.wanted, c.frame);
        EXPECT_EQ(got, c.placed) << c.what << ": " << got.x << "," << got.y << " " << got.width << "x"
                                 << got.height;
        EXPECT_TRUE(engine::LiesInside(c.usable, got, c.frame)) << c.what;
    }
}

TEST(WindowPlacement, LiesInsideCountsTheFrame) {
    const ScreenRect usable{0, 0, 1024, 768};
    EXPECT_TRUE(engine::LiesInside(usable, {0, 0, 1024, 768}));
    EXPECT_FALSE(engine::LiesInside(usable, {-128, 24, 1280, 720})) << "the window the game opened before";
    EXPECT_FALSE(engine::LiesInside(usable, {0, 0, 1024, 768}, {1, 1, 1, 1}));
    EXPECT_FALSE(engine::LiesInside({0, 0, 1920, 1080}, {320, 180, 1920, 1080}));
}
