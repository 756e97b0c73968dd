// Pins that the game's window backend works end to end on a display: a 1280 x 720 window opens, a
// scene with Chinese text, a tile map of the data's terrain pictures with an animated cursor and a
// walking unit is drawn by the SDL renderer, and --screenshot FILE@FRAME writes the frame as a PNG
// whose pixels show the text and the tiles (checked by sampling colours, not against a stored
// image). Without a display (no DISPLAY, or no X server) the test is skipped with a message;
// tests/scripts/smoke.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Text.h"
#include "GameWindow.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The loading page of the smoke test: what the game's first screens will replace.
void BuildScene(Runtime& rt) {
    auto& scene = rt.scene();
    auto& gfx = rt.graphics();
    auto* camObj = scene.CreateObject("MainCamera");
    camObj->localPosition = {9, 5, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = {0.08f, 0.09f, 0.16f, 1};

    auto* map = scene.CreateObject("Map");
    auto* ground = scene.CreateObject("TerrainBackground", map)->AddComponent<Tilemap>();
    auto plain = gfx.LoadTile("tile_平地"), water = gfx.LoadTile("tile_河流"),
         sand = gfx.LoadTile("tile_沙漠"), forest = gfx.LoadTile("tile_森林");
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 18; ++x) {
            TilePtr t = plain;
            if (y == 1) t = sand;
            if (y >= 3 && x >= 10 && x < 15) t = water;
            if (y == 5 && x < 4) t = forest;
            ground->SetTile({x, y}, t);
        }
    auto* overlay = scene.CreateObject("Range", map)->AddComponent<Tilemap>();
    overlay->sortingOrder = 1;
    overlay->SetTile({3, 3}, gfx.LoadTile("moveRange_Player"));
    // The cursor cycles its two pictures, as the level map shows the data's animated cursor tile.
    auto cursor = std::make_shared<AnimatedTile>();
    cursor->sprites = {gfx.LoadSprite("overlay_cursorTile_0"), gfx.LoadSprite("overlay_cursorTile_1")};
    cursor->sprite = cursor->sprites.front();
    cursor->framesPerSecond = 2;
    overlay->SetTile({2, 3}, cursor);

    auto* unit = scene.CreateObject("Archer", map);
    unit->localPosition = {2.5f, 1.5f, 0};
    auto* sr = unit->AddComponent<SpriteRenderer>();
    sr->sortingOrder = 10;
    sr->flipX = true;  // walking right: the left walk mirrored
    auto* anim = unit->AddComponent<Animator>();
    anim->SetController(rt.animations().LoadController("AOC_Map_射手"));
    anim->SetBool("Idle", false);
    anim->SetBool("Walk_Horizontal", true);
    rt.tweens()
        .ToVector3([unit] { return unit->localPosition; }, [unit](Vector3 v) { unit->localPosition = v; },
                   {8.5f, 1.5f, 0}, 3)
        .SetEase(Ease::Linear);

    auto* title = scene.CreateObject("LoadingText");
    title->localPosition = {9, 8, 0};
    auto* text = title->AddComponent<Text>();
    text->text = "<b>正在加载</b>……\n<size=60%><color=#F7C242>读取地图与角色数据</color></size>";
    text->fontSize = 64;
    text->pixelsPerUnit = 72;  // one text pixel per screen pixel at this camera
    text->alignH = TextAlignH::Center;
    text->sortingOrder = 100;
}

TEST(Smoke, WindowDrawsTextTilesAndAWalkingUnitIntoAScreenshot) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (DISPLAY is not set); run tests/scripts/smoke.sh for Xvfb";
    std::string shotPath = testing_support::TempDir("smoke") + "/shot.png";
    PlatformOptions opt;
    std::string err;
    ASSERT_TRUE(ParseScreenshotOption(shotPath + "@40", opt, err)) << err;
    auto platform = MakePlatform(opt, err);
    if (!platform) GTEST_SKIP() << "no display could be had: " << err;
    ASSERT_TRUE(platform->HasWindow());
    EXPECT_EQ(platform->ScreenSize(), (Vector2Int{1280, 720}));
    EXPECT_FALSE(platform->Displays().empty());

    Runtime rt(std::move(platform));
    rt.assets().Open(testing_support::ContentDir());
    BuildScene(rt);
    for (int i = 0; i < 40; ++i) rt.RunFrame();

    // OSTREL_SMOKE_SHOT=FILE keeps a copy of the screenshot for a person to look at.
    Image shot;
    ASSERT_TRUE(smoke_tests::ReadShot(rt, shotPath, shot, "OSTREL_SMOKE_SHOT"));
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // World to image pixels: 72 per unit, the camera at (9, 5) in the centre, image y down.
    auto at = [&](float wx, float wy) { return shot.at(int(640 + (wx - 9) * 72), int(360 - (wy - 5) * 72)); };
    Color32 grass = at(16.5f, 0.5f), waterPx = at(12.5f, 4.5f), sandPx = at(16.5f, 1.5f);
    EXPECT_GT(grass.g, grass.r + 20);
    EXPECT_GT(grass.g, grass.b + 40);
    EXPECT_GT(waterPx.b, waterPx.r + 60);
    EXPECT_GT(waterPx.b, waterPx.g + 20);
    EXPECT_GT(sandPx.r, sandPx.b + 40);
    // The text: bright glyph pixels in its box above the map, none in the empty sky beside it.
    int textPixels = 0, skyPixels = 0;
    for (int y = 60; y < 200; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Color32& p = shot.at(x, y);
            bool bright = p.r > 180 && p.g > 150;
            if (x > 400 && x < 880) textPixels += bright;
            else skyPixels += bright;
        }
    EXPECT_GT(textPixels, 1500);
    EXPECT_EQ(skyPixels, 0);
    // The unit has walked off its first cell: that cell shows sand again.
    Color32 start = at(2.2f, 1.2f);
    EXPECT_GT(start.r, start.b + 40);
}

// Sets an environment variable for the scope, or unsets it (null), and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A display that cannot be reached is an error, not a window on SDL's stand-in driver (which shows
// nothing and pretends a 1024 x 768 display, so the game's window came out 1024 x 576).
TEST(Smoke, AnUnreachableDisplayIsReportedNotStoodInFor) {
    ScopedEnv display("DISPLAY", ":987"), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    PlatformOptions opt;
    std::string err;
    auto platform = MakePlatform(opt, err);
    EXPECT_EQ(platform, nullptr);
    EXPECT_NE(err.find("cannot open a display"), std::string::npos) << err;
}

}  // namespace
