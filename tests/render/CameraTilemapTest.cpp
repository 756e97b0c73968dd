// Pins the camera's conversions between screen pixels, viewport and world (y up, letterboxed
// viewport rectangles), depth order of cameras, and the tile map's cell arithmetic: world to cell
// rounds down (negative coordinates too), cell to world is the lower-left corner, SetTile with null
// erases, tiles compare by identity, and animated tiles cycle their frames.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

// Compares within an absolute 1e-4, since the conversions round in single precision. z is checked
// as well because it carries the distance from the camera.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// One point given in three spaces; each row is checked in both directions, so the three must
// describe the same place.
struct CameraCase {
    const char* what;
    Vector2Int screen;
    // The part of the screen the camera draws to, as fractions: x, y, width, height. With 0.125
    // and 0.75 on a height of 768, the picture spans pixels 96 to 672, so its lower edge is at 96.
    Rect rect;
    // Half the visible height in world units. The half width follows from the viewport's shape: 5
    // * 1920 / 1080 = 8.888889.
    float size;
    Vector3 camPos;
    Vector3 world;
    // Runs from 0 to 1 across the camera's own rectangle, not the screen; z is the depth in front
    // of the camera, 10 for a camera at -10 looking at 0.
    Vector3 viewport;
    Vector3 screenPt;
};

TEST(Camera, ConvertsBetweenScreenViewportAndWorld) {
    HeadlessEngine eng;
    const CameraCase cases[] = {
        {"centre of a full 16:9 screen", {1920, 1080}, {0, 0, 1, 1}, 5, {0, 0, -10}, {0, 0, 0}, {0.5f, 0.5f, 10}, {960, 540, 10}},
        {"upper right corner", {1920, 1080}, {0, 0, 1, 1}, 5, {0, 0, 0}, {8.888889f, 5, 0}, {1, 1, 0}, {1920, 1080, 0}},
        {"moved camera, lower left", {1920, 1080}, {0, 0, 1, 1}, 10, {10, 12, 0}, {10 - 17.777779f, 2, 0}, {0, 0, 0}, {0, 0, 0}},
        {"pillarboxed viewport (wider screen)", {2400, 1080}, {0.1f, 0, 0.8f, 1}, 5, {0, 0, 0}, {0, 5, 0}, {0.5f, 1, 0}, {1200, 1080, 0}},
        {"letterboxed viewport (narrower screen)", {1024, 768}, {0, 0.125f, 1, 0.75f}, 5, {0, 0, 0}, {0, -5, 0}, {0.5f, 0, 0}, {512, 96, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen size has to be in place before converting, as both the aspect and the pixel
        // positions depend on it. In the pillarboxed row 2400 * 0.8 = 1920 pixels start at 240, so
        // the centre is at 1200.
        eng.platform().SetScreenSize(c.screen);
        auto* g = eng.rt().scene().CreateObject("Cam");
        g->localPosition = c.camPos;
        auto* cam = g->AddComponent<Camera>();
        cam->orthographicSize = c.size;
        cam->rect = c.rect;
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screenPt);
        ExpectNear(cam->ScreenToWorldPoint(c.screenPt), c.world);
        ExpectNear(cam->ScreenToViewportPoint(c.screenPt), c.viewport);
        // Removes this row's camera at once, so that the next row starts without it.
        eng.rt().scene().DestroyImmediate(g);
    }
}

TEST(Camera, AllCamerasSortsByDepthAndSkipsDisabled) {
    HeadlessEngine eng;
    auto& scene = eng.rt().scene();
    auto* a = scene.CreateObject("UI")->AddComponent<Camera>();
    a->depth = 5;
    auto* b = scene.CreateObject("Main")->AddComponent<Camera>();
    // Created second but expected first, so the order must come from depth and not from creation.
    b->depth = -1;
    auto* c = scene.CreateObject("Off")->AddComponent<Camera>();
    // A disabled component and, below, an inactive object are two separate ways for a camera to
    // drop out of the list.
    c->setEnabled(false);
    auto* d = scene.CreateObject("Inactive")->AddComponent<Camera>();
    d->gameObject()->SetActive(false);
    auto all = Camera::AllCameras(scene);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], a);
}

TEST(Tilemap, CellArithmeticRoundsDownAndCornersAreLowerLeft) {
    HeadlessEngine eng;
    auto* g = eng.rt().scene().CreateObject("Map");
    auto* map = g->AddComponent<Tilemap>();
    // The row with -0.01 tells rounding down from cutting off the fraction: it must give cell -1,
    // where truncation would give 0. An exact -1 stays -1, and a world z of 3 is not carried into
    // the cell.
    struct Case {
        Vector3 world;
        Vector3Int cell;
    } cases[] = {{{0, 0, 0}, {0, 0}},       {{0.99f, 0.99f, 0}, {0, 0}}, {{1, 2, 0}, {1, 2}},
                 {{-0.01f, 0.5f, 0}, {-1, 0}}, {{-1, -1, 0}, {-1, -1}},   {{24.5f, 19.999f, 3}, {24, 19}}};
    for (auto& c : cases) EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    ExpectNear(map->CellToWorld({3, 4}), {3, 4, 0});
    ExpectNear(map->GetCellCenterWorld({3, 4}), {3.5f, 4.5f, 0});
    // The map object's position moves the grid.
    g->localPosition = {-2, 1, 0};
    EXPECT_EQ(map->WorldToCell({-2, 1, 0}), (Vector3Int{0, 0}));
    // Relative to the map at (-2, 1) this point is (-0.5, -0.5), which rounds down to (-1, -1).
    EXPECT_EQ(map->WorldToCell({-2.5f, 0.5f, 0}), (Vector3Int{-1, -1}));
    // The corner is the map's position plus the cell: -2 + 1 = -1 and 1 + 1 = 2.
    ExpectNear(map->CellToWorld({1, 1}), {-1, 2, 0});
}

TEST(Tilemap, SetGetHasClearByIdentity) {
    HeadlessEngine eng;
    auto* map = eng.rt().scene().CreateObject("Map")->AddComponent<Tilemap>();
    auto a = std::make_shared<Tile>();
    auto b = std::make_shared<Tile>();
    map->SetTile({1, 2}, a);
    map->SetTile({2, 2}, a);
    EXPECT_TRUE(map->HasTile({1, 2}));
    EXPECT_EQ(map->GetTile({1, 2}), a);
    EXPECT_EQ(map->GetTile({1, 2}), map->GetTile({2, 2}));  // the same tile object
    EXPECT_NE(map->GetTile({1, 2}), b);                      // an equal-looking tile is another tile
    // Erases one cell only; the same tile object stays at (2, 2).
    map->SetTile({1, 2}, nullptr);
    EXPECT_FALSE(map->HasTile({1, 2}));
    EXPECT_EQ(map->GetTile({1, 2}), nullptr);
    map->SetTile({-3, -4}, b);
    // Counts (2, 2) and (-3, -4); the erased cell no longer counts, and negative cells are stored
    // like others.
    EXPECT_EQ(map->tileCount(), 2u);
    map->ClearAllTiles();
    EXPECT_EQ(map->tileCount(), 0u);
    EXPECT_FALSE(map->HasTile({2, 2}));
}

TEST(Tilemap, AnimatedTileCyclesFramesAtItsRate) {
    AnimatedTile t;
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<Sprite>();
        // Each sprite is named after its index, so the name shows which frame was picked.
        s->name = std::to_string(i);
        t.sprites.push_back(s);
    }
    t.framesPerSecond = 4;
    // The frame is the whole part of time * 4, modulo 3: 0.75 gives 3 and wraps to 0, and 10.3
    // gives 41 and so 2. A time exactly on a boundary, such as 0.25, already belongs to the next
    // frame.
    const std::pair<double, const char*> cases[] = {{0, "0"}, {0.24, "0"}, {0.25, "1"}, {0.5, "2"}, {0.75, "0"}, {10.3, "2"}};
    for (auto& [time, name] : cases) EXPECT_EQ(t.SpriteAt(time)->name, name) << time;
}

}  // namespace
