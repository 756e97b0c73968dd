// Pins the drawing device's frames drawn only where they changed, and its draws left out under an
// opaque one: frames played one after another (draws moved, tinted, faded, mirrored, scaled, added
// and removed, fills, clears and clips, a texture's pixels changed) give exactly the pixels of the
// same device drawing every frame whole, and a frame like the last draws nothing.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kWidth = 64, kHeight = 48;

struct Draw {
    int texture = -1;  // -1: a fill
    Rect src, dst;
    Color tint;
    bool flipX = false, clipped = false;
    RectInt clip;
};

void Play(RenderDevice& device, const std::vector<TexturePtr>& textures, const std::vector<Draw>& draws,
          Color background) {
    device.BeginFrame();
    device.SetClip(nullptr);
    device.Clear(background);
    for (const Draw& d : draws) {
        device.SetClip(d.clipped ? &d.clip : nullptr);
        if (d.texture < 0)
            device.FillRect(d.dst, d.tint);
        else
            device.DrawTexture(textures[size_t(d.texture)], d.src, d.dst, d.tint, d.flipX, false);
    }
    device.SetClip(nullptr);
    device.EndFrame();
}

TEST(RetainedFramesTest, FramesDrawnWhereTheyChangedEqualFramesDrawnWhole) {
    std::mt19937 rng(38);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Opaque, translucent, with holes, and one whose pixels change now and then.
    std::vector<TexturePtr> textures;
    for (int k = 0; k < 4; ++k) {
        Image img(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const uint8_t a = k == 0 ? 255 : k == 1 ? uint8_t(40 + 10 * x) : (x + y) % 3 ? 255 : 0;
                img.at(x, y) = {uint8_t(16 * x), uint8_t(16 * y), uint8_t(60 * k), a};
            }
        textures.push_back(std::make_shared<Texture>("t" + std::to_string(k), img));
    }
    auto randomDraw = [&] {
        Draw d;
        d.texture = uniform(-1, 3);
        const int sx = uniform(0, 8), sy = uniform(0, 8);
        d.src = {float(sx), float(sy), float(uniform(1, 16 - sx)), float(uniform(1, 16 - sy))};
        const bool scaled = uniform(0, 2) == 0;
        d.dst = {float(uniform(-10, kWidth)), float(uniform(-10, kHeight)),
                 scaled ? float(uniform(1, 40)) : d.src.width, scaled ? float(uniform(1, 30)) : d.src.height};
        const int tint = uniform(0, 3);
        d.tint = tint == 0   ? Color::white()
                 : tint == 1 ? Color{1, 1, 1, float(uniform(1, 254)) / 255}
                 : tint == 2 ? Color{0.5f, 0.8f, 0.3f, 1}
                             : Color{float(uniform(0, 255)) / 255, 0.2f, 0.9f, float(uniform(0, 255)) / 255};
        if (d.texture < 0 && uniform(0, 1)) d.tint.a = 1;
        d.flipX = uniform(0, 4) == 0;
        d.clipped = uniform(0, 4) == 0;
        d.clip = {uniform(0, 40), uniform(0, 30), uniform(1, 40), uniform(1, 30)};
        return d;
    };
    auto retained = MakeSurfaceRenderDevice(kWidth, kHeight, true);
    auto whole = MakeSurfaceRenderDevice(kWidth, kHeight, true, true);
    ASSERT_TRUE(retained && whole);
    std::vector<Draw> draws;
    for (int i = 0; i < 12; ++i) draws.push_back(randomDraw());
    // An opaque picture over the whole target now and then: what lies under it is left out.
    const Draw cover{0, {0, 0, 16, 16}, {0, 0, float(kWidth), float(kHeight)}, Color::white()};
    Color background{0.1f, 0.2f, 0.3f, 1};
    for (int frame = 0; frame < 400; ++frame) {
        const int changes = uniform(0, 3);
        for (int c = 0; c < changes; ++c) {
            const int what = uniform(0, 7);
            if (what == 0 || draws.empty()) {
                draws.insert(draws.begin() + uniform(0, int(draws.size())), randomDraw());
            } else {
                Draw& d = draws[size_t(uniform(0, int(draws.size()) - 1))];
                if (what == 1) draws.erase(draws.begin() + (&d - draws.data()));
                else if (what == 2) d.dst.x += float(uniform(-3, 3)), d.dst.y += float(uniform(-3, 3));
                else if (what == 3) d.tint.a = float(uniform(0, 255)) / 255;
                else if (what == 4) d.flipX = !d.flipX;
                else if (what == 5) d.clipped = !d.clipped;
                else if (what == 6) {
                    textures[3]->SetPixel(uniform(0, 15), uniform(0, 15), {uint8_t(uniform(0, 255)), 9, 9, 255});
                    textures[3]->Apply();
                } else {
                    background.g = float(uniform(0, 255)) / 255;
                }
            }
        }
        std::vector<Draw> shown = draws;
        if (frame % 50 >= 40) shown.insert(shown.begin() + long(shown.size() / 2), cover);
        Play(*retained, textures, shown, background);
        Play(*whole, textures, shown, background);
        Image a, b;
        ASSERT_TRUE(retained->ReadPixels(a));
        ASSERT_TRUE(whole->ReadPixels(b));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32 p = a.at(x, y), q = b.at(x, y);
                ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a)
                    << "frame " << frame << " pixel " << x << "," << y;
            }
        if (changes == 0 && frame > 0 && frame % 50 != 40 && frame % 50 != 0)
            EXPECT_EQ(retained->lastDrawnPixels(), 0) << "frame " << frame << " is like the last";
        EXPECT_EQ(whole->lastDrawnPixels(), long(kWidth) * kHeight);
    }
}

// A small move draws again only around the sprite, not the whole target.
TEST(RetainedFramesTest, AMovedSpriteDrawsOnlyWhereItWasAndIs) {
    auto device = MakeSurfaceRenderDevice(200, 100, true);
    ASSERT_TRUE(device);
    const auto t = std::make_shared<Texture>("t", Image(10, 10, Color32{200, 0, 0, 255}));
    for (int x : {20, 20, 24}) {
        device->BeginFrame();
        device->SetClip(nullptr);
        device->Clear(Color::black());
        device->DrawTexture(t, {0, 0, 10, 10}, {float(x), 30, 10, 10}, Color::white(), false, false);
        device->EndFrame();
    }
    EXPECT_EQ(device->lastDrawnPixels(), 14 * 10);  // the old and the new place, merged
}

}  // namespace
