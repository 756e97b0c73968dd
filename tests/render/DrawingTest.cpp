// Pins what the headless backend draws when a capture is asked for: sprites land where the camera
// puts them (y up) and fade with the canvas groups above them, sorting layer and order decide what is on top
// (a sorting group's renderers as one unit in the group's place), the per-renderer texture override
// replaces the sprite's pixels, tile maps draw their tiles; textures are readable and writable,
// sprite sheets load from the art folder with their rectangles and pivots, and tiles load from a
// tile asset naming a sprite, from an image, or as an animated tile from a list of sprites. A full
// tile map shows a replaced tile, a texture changed in place (its copy at on-screen size made
// again), a tinted and an animated tile in the next frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/LogSink.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/CanvasGroup.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

SpritePtr SolidSprite(Color32 c, int size = 10, float ppu = 10) {
    Image img(size, size, c);
    auto s = std::make_shared<Sprite>();
    s->texture = std::make_shared<Texture>("solid", img);
    s->rect = {0, 0, float(size), float(size)};
    s->pixelsPerUnit = ppu;
    return s;
}

Image Capture(HeadlessEngine& eng) {
    Image shot;
    eng.platform().CaptureScreen([&](const Image& img) { shot = img; });
    eng.Step();
    return shot;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng.platform().SetScreenSize({200, 100});
        auto* cam = eng.rt().scene().CreateObject("Cam")->AddComponent<Camera>();
        cam->orthographicSize = 5;  // 10 world units high: 10 pixels per unit, 20 units wide
        cam->backgroundColor = {0, 0, 0, 1};
    }
    HeadlessEngine eng;
};

TEST_F(DrawingTest, SpritesAreDrawnWhereTheCameraSeesThemWithYUp) {
    auto* g = eng.rt().scene().CreateObject("Red");
    g->localPosition = {5, 2.5f, 0};  // a 1x1 unit sprite centred at (5, 2.5)
    g->AddComponent<SpriteRenderer>()->sprite = SolidSprite({255, 0, 0, 255});
    Image shot = Capture(eng);
    ASSERT_EQ(shot.width, 200);
    ASSERT_EQ(shot.height, 100);
    // World (5, 2.5) is screen pixel (150, 75) with y up, i.e. row 25 from the top.
    EXPECT_EQ(shot.at(150, 25), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.at(150, 75), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shot.at(100, 50), (Color32{0, 0, 0, 255}));
}

TEST_F(DrawingTest, ASpriteFadesWithItsCanvasGroups) {
    auto* screen = eng.rt().scene().CreateObject("Screen");
    auto* group = screen->AddComponent<CanvasGroup>();
    auto* g = eng.rt().scene().CreateObject("Red", screen);
    g->localPosition = {5, 2.5f, 0};
    g->AddComponent<SpriteRenderer>()->sprite = SolidSprite({255, 0, 0, 255});
    group->alpha = 0;  // a hidden screen shows none of its sprites
    EXPECT_EQ(Capture(eng).at(150, 25), (Color32{0, 0, 0, 255}));
    group->alpha = 1;
    EXPECT_EQ(Capture(eng).at(150, 25), (Color32{255, 0, 0, 255}));
}

TEST_F(DrawingTest, SortingLayerThenOrderDecideWhatIsOnTop) {
    auto add = [&](Color32 c, int layer, int order) {
        auto* sr = eng.rt().scene().CreateObject("S")->AddComponent<SpriteRenderer>();
        sr->sprite = SolidSprite(c);
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
    };
    add({255, 0, 0, 255}, 1, 0);  // higher layer wins over any order
    add({0, 255, 0, 255}, 0, 100);
    add({0, 0, 255, 255}, 1, -5);
    EXPECT_EQ(Capture(eng).at(100, 50), (Color32{255, 0, 0, 255}));
}

// A page holding a figure of order 2 over its order-0 backdrop, then a window of order 0 after
// it: as groups, the window covers the figure, and a group's own order places it among the others.
TEST_F(DrawingTest, ASortingGroupSortsItsRenderersAsOneUnit) {
    auto add = [&](GameObject* parent, Color32 c, int order) {
        auto* sr = eng.rt().scene().CreateObject("S", parent)->AddComponent<SpriteRenderer>();
        sr->sprite = SolidSprite(c);
        sr->sortingOrder = order;
    };
    auto* page = eng.rt().scene().CreateObject("Page");
    add(page, {40, 40, 40, 255}, 0);
    add(page, {255, 0, 0, 255}, 2);  // the figure, over its page
    auto* window = eng.rt().scene().CreateObject("Window");
    add(window, {0, 0, 255, 255}, 0);
    EXPECT_EQ(Capture(eng).at(100, 50), (Color32{255, 0, 0, 255})) << "ungrouped, the order alone decides";
    page->AddComponent<SortingGroup>();
    window->AddComponent<SortingGroup>();
    EXPECT_EQ(Capture(eng).at(100, 50), (Color32{0, 0, 255, 255})) << "the window after the page";
    page->GetComponent<SortingGroup>()->sortingOrder = 1;
    EXPECT_EQ(Capture(eng).at(100, 50), (Color32{255, 0, 0, 255})) << "the page's group ordered above";
}

TEST_F(DrawingTest, TextureOverrideReplacesTheSpritesPixels) {
    auto* sr = eng.rt().scene().CreateObject("S")->AddComponent<SpriteRenderer>();
    sr->sprite = SolidSprite({255, 0, 0, 255});
    auto swapped = std::make_shared<Texture>("swapped", Image(10, 10, {0, 0, 255, 255}));
    sr->textureOverride = swapped;
    EXPECT_EQ(Capture(eng).at(100, 50), (Color32{0, 0, 255, 255}));
    // Writing pixels and applying them shows on the next frame.
    auto px = swapped->GetPixels32();
    for (auto& p : px) p = {0, 255, 0, 255};
    swapped->SetPixels32(px);
    swapped->Apply();
    EXPECT_EQ(Capture(eng).at(100, 50), (Color32{0, 255, 0, 255}));
}

TEST_F(DrawingTest, TilemapDrawsItsTilesInTheirCells) {
    auto* g = eng.rt().scene().CreateObject("Map");
    g->localPosition = {-10, -5, 0};  // cell (0, 0) at the lower-left corner of the view
    auto* map = g->AddComponent<Tilemap>();
    auto tile = std::make_shared<Tile>();
    tile->sprite = SolidSprite({255, 255, 0, 255});
    map->SetTile({0, 0}, tile);
    map->SetTile({19, 9}, tile);
    Image shot = Capture(eng);
    EXPECT_EQ(shot.at(5, 95), (Color32{255, 255, 0, 255}));   // lower left
    EXPECT_EQ(shot.at(195, 5), (Color32{255, 255, 0, 255}));  // upper right
    EXPECT_EQ(shot.at(15, 95), (Color32{0, 0, 0, 255}));
}

TEST_F(DrawingTest, TileMapsShowChangedTilesInTheNextFrame) {
    auto* g = eng.rt().scene().CreateObject("Map");
    g->localPosition = {-10, -5, 0};
    auto* map = g->AddComponent<Tilemap>();
    auto yellow = std::make_shared<Tile>();
    yellow->sprite = SolidSprite({255, 255, 0, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) map->SetTile({x, y}, yellow);
    const Color32 kYellow{255, 255, 0, 255};
    Image shot = Capture(eng);
    EXPECT_EQ(shot.at(5, 95), kYellow);
    EXPECT_EQ(shot.at(155, 25), kYellow);
    EXPECT_EQ(shot.at(165, 25), (Color32{0, 0, 0, 255}));  // column 16: no tile

    auto red = std::make_shared<Tile>();
    red->sprite = SolidSprite({255, 0, 0, 255});
    map->SetTile({3, 2}, red);
    shot = Capture(eng);
    EXPECT_EQ(shot.at(35, 75), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.at(45, 75), kYellow);

    // The red tile's texture repainted in place.
    Texture& texture = *red->sprite->texture;
    for (auto& p : texture.mutableImage().pixels) p = {0, 0, 255, 255};
    texture.Apply();
    shot = Capture(eng);
    EXPECT_EQ(shot.at(35, 75), (Color32{0, 0, 255, 255}));

    // A tinted tile and an animated one among the chunk's tiles.
    auto tinted = std::make_shared<Tile>();
    tinted->sprite = yellow->sprite;
    tinted->color = {1, 0, 0, 1};
    map->SetTile({5, 5}, tinted);
    auto animated = std::make_shared<AnimatedTile>();
    animated->sprites = {SolidSprite({0, 255, 0, 255}), SolidSprite({255, 0, 255, 255})};
    animated->framesPerSecond = 0.5f;  // the first sprite for the first two seconds
    map->SetTile({6, 5}, animated);
    shot = Capture(eng);
    EXPECT_EQ(shot.at(55, 45), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.at(65, 45), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot.at(75, 45), kYellow);
}

TEST_F(DrawingTest, NothingIsDrawnWithoutACapture) {
    eng.rt().scene().CreateObject("S")->AddComponent<SpriteRenderer>()->sprite =
        SolidSprite({255, 0, 0, 255});
    eng.Step(3);
    EXPECT_EQ(eng.platform().framesDrawn, 0);
    Capture(eng);
    EXPECT_EQ(eng.platform().framesDrawn, 1);
}

TEST(Texture, PixelsAreReadableAndWritable) {
    Texture t("t", 4, 2);
    EXPECT_EQ(t.GetPixels32().size(), 8u);
    EXPECT_EQ(t.GetPixel(3, 1), (Color32{}));
    t.SetPixel(3, 1, {1, 2, 3, 4});
    EXPECT_EQ(t.GetPixel(3, 1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(t.GetPixel(4, 1), (Color32{}));  // outside
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(7)));
    uint32_t v = t.version();
    t.Apply();
    EXPECT_EQ(t.version(), v + 1);
}

TEST(Graphics, LoadsSheetsTilesAndReportsMissingArt) {
    HeadlessEngine eng;
    eng.rt().assets().Open(testing_support::ContentDir());
    auto& gfx = eng.rt().graphics();
    auto walk = gfx.LoadSprite("map_射手:walk_left_2");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->rect, (Rect{64, 96, 32, 32}));
    EXPECT_EQ(walk->pixelsPerUnit, 32);
    EXPECT_EQ(walk->size(), (Vector2{1, 1}));
    EXPECT_EQ(gfx.LoadSprite("map_射手:walk_left_2"), walk);  // loaded once
    // A tile asset of the data ({"sprite": ...}) shows the art's picture of that name.
    auto range = gfx.LoadTile("moveRange_Player");
    ASSERT_TRUE(range && range->sprite);
    EXPECT_EQ(range->sprite->texture->name(), "overlay_moveRange_Player");
    EXPECT_EQ(gfx.LoadTile("moveRange_Player"), range);  // the same tile object: identity holds
    auto plain = gfx.LoadTile("tile_平地");              // an image is a plain tile of itself
    ASSERT_TRUE(plain && plain->sprite);
    EXPECT_EQ(plain->sprite->texture->width(), 32);
    EXPECT_EQ(plain->sprite->pixelsPerUnit, 32);
    EXPECT_TRUE(plain->sprite->texture->opaque());
    LogCapture log;
    EXPECT_EQ(gfx.LoadSprite("no_such_art"), nullptr);
    EXPECT_EQ(gfx.LoadSprite("map_射手:no_such_frame"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_art"));
    EXPECT_TRUE(log.Contains("no_such_frame"));
}

// An engine tile asset with a list of sprites is an animated tile over them, at its rate.
TEST(Graphics, LoadsAnAnimatedTileFromItsSpriteList) {
    HeadlessEngine eng;
    std::string dir = testing_support::TempDir("animtile");
    Image sheet(8, 4, {0, 0, 255, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) sheet.at(x, y) = {255, 0, 0, 255};
    std::string png, err;
    ASSERT_TRUE(eng.platform().images().EncodePng(sheet, png, err)) << err;
    ASSERT_TRUE(WriteFileAtomic(dir + "/frames.png", png));
    ASSERT_TRUE(WriteFileAtomic(dir + "/frames.sheet.json",
                                R"({"pixelsPerUnit": 4, "sprites": [{"name": "a", "rect": [0, 0, 4, 4]},
                                    {"name": "b", "rect": [4, 0, 4, 4]}]})"));
    ASSERT_TRUE(WriteFileAtomic(dir + "/blink.json",
                                R"({"sprites": ["frames:a", "frames:b"], "framesPerSecond": 2})"));
    eng.rt().assets().Open(dir);
    auto& gfx = eng.rt().graphics();
    auto tile = gfx.LoadTile("blink");
    auto* anim = dynamic_cast<AnimatedTile*>(tile.get());
    ASSERT_TRUE(anim);
    ASSERT_EQ(anim->sprites.size(), 2u);
    EXPECT_EQ(anim->framesPerSecond, 2);
    EXPECT_EQ(anim->SpriteAt(0.25)->name, "a");
    EXPECT_EQ(anim->SpriteAt(0.75)->name, "b");
    EXPECT_EQ(gfx.LoadTile("blink"), tile);
}

TEST(ImageCodec, RoundTripsPngAndRefusesDamagedBytes) {
    HeadlessEngine eng;
    auto& codec = eng.platform().images();
    Image img(3, 2);
    img.at(0, 0) = {255, 0, 0, 255};
    img.at(2, 1) = {0, 0, 255, 128};
    std::string png, err;
    ASSERT_TRUE(codec.EncodePng(img, png, err)) << err;
    Image back;
    ASSERT_TRUE(codec.Decode(png, back, err)) << err;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.pixels, img.pixels);
    for (std::string bad : {std::string(), std::string("not a png"), png.substr(0, 20)}) {
        Image out;
        EXPECT_FALSE(codec.Decode(bad, out, err)) << bad.size();
    }
}

}  // namespace
