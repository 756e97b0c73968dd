// Pins how the settings page shows the chosen screen mode in a real 1920 x 1080 window, and once more
// letterboxed at 1024 x 768: the chosen mode's button (窗口模式, the game runs windowed) carries a
// gold ring around it that the other two lack, and its face is the pressed look, darker than theirs.
// OSTREL_MENU_SHOTS=DIR keeps the pictures. Without a display the test is skipped;
// tests/scripts/menu_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "UI/Menu/UI_Setting_Controller.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

class SettingShots : public testing_support::WindowShotFixture {
protected:
    SettingShots() : WindowShotFixture({.name = "menu", .clearGlobals = true, .inputDriver = true}) {}
};

// The three mode buttons of the design size: 220 x 64 at y 848..912, x from 430, 670 and 910.
struct ModeButtons {
    int width, height;
    Box At(Box b) const {
        const int top = (height - 1080 * width / 1920) / 2;
        return {b.x0 * width / 1920, top + b.y0 * width / 1920, b.x1 * width / 1920,
                top + b.y1 * width / 1920};
    }
    // A band just outside the button's top and bottom edges.
    Box Above(int x0) const { return At({x0, 838, x0 + 220, 846}); }
    Box Below(int x0) const { return At({x0, 914, x0 + 220, 922}); }
    Box Face(int x0) const { return At({x0 + 16, 864, x0 + 60, 896}); }
};

int Blue(const ShotPicture& p, Box b) {
    long sum = 0;
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++n) sum += p.img.at(x, y).b;
    return n ? int(sum / n) : 0;
}

void CheckModes(const ShotPicture& p, const ModeButtons& m) {
    const int k = m.width == 1920 ? 1 : 4;  // pixel counts shrink with the picture's area
    EXPECT_GT(p.Gold(m.Above(910)) + p.Gold(m.Below(910)), 1500 / k) << "the ring around the chosen mode";
    for (int x0 : {430, 670}) {
        EXPECT_EQ(p.Gold(m.Above(x0)) + p.Gold(m.Below(x0)), 0) << "no ring around the mode at " << x0;
        EXPECT_LT(Blue(p, m.Face(910)) + 10, Blue(p, m.Face(x0))) << "the chosen face darker than at " << x0;
    }
}

TEST_F(SettingShots, TheChosenScreenModeStandsOut) {
    ASSERT_TRUE(driver->StepUntil([] { return Global::MAIN != nullptr; }, 900).satisfied);
    Global::UI->UI->Window().Close<UI_OpenAnime_Controller>();
    ASSERT_NE(Global::UI->UI->Panel().Open<UI_Setting_Controller>(), nullptr);
    driver->Step(10);
    CheckModes(Shot("settings_modes"), {1920, 1080});
    Global::UI->UI->Panel().Close();

    Resize(1024, 768, 30);
    ASSERT_NE(Global::UI->UI->Panel().Open<UI_Setting_Controller>(), nullptr);
    driver->Step(10);
    CheckModes(Shot("settings_modes_1024", 1024, 768), {1024, 768});
}

}  // namespace
