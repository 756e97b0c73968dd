// Pins the software drawing device's copies of textures: a tinted draw of an opaque texture gives
// the pixels SDL's own colour modulation gives, a translucent one blends over what lies below, a
// fade (a new tint every frame) keeps no more than a few copies, and a steady tint keeps its one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

TexturePtr Solid(Color32 c, int size = 8) {
    return std::make_shared<Texture>("solid", Image(size, size, c));
}

Color32 PixelAt(RenderDevice& device, int x, int y) {
    Image shot;
    EXPECT_TRUE(device.ReadPixels(shot));
    return shot.at(x, y);
}

void Frame(RenderDevice& device, const TexturePtr& t, Color tint, Rect dst = {2, 2, 8, 8}) {
    device.BeginFrame();
    device.SetClip(nullptr);
    device.Clear(Color{0, 0, 1, 1});
    device.DrawTexture(t, {0, 0, 8, 8}, dst, tint, false, false);
}

TEST(DeviceCopiesTest, TintedDrawsMatchSdlModulation) {
    const TexturePtr t = Solid({200, 100, 50, 255});
    // Opaque tints at the texture's size and scaled up: the copy multiplies as SDL does, exactly.
    for (Rect dst : {Rect{2, 2, 8, 8}, Rect{2, 2, 13, 11}})
        for (Color tint : {Color{1, 0.5f, 0, 1}, Color{0.3f, 0.7f, 0.9f, 1}}) {
            auto copied = MakeSurfaceRenderDevice(16, 16, true);
            auto reference = MakeSurfaceRenderDevice(16, 16, false);
            ASSERT_TRUE(copied && reference);
            Frame(*copied, t, tint, dst);
            Frame(*reference, t, tint, dst);
            const Color32 p = PixelAt(*copied, 5, 5), q = PixelAt(*reference, 5, 5);
            EXPECT_EQ(p.r, q.r);
            EXPECT_EQ(p.g, q.g);
            EXPECT_EQ(p.b, q.b);
            EXPECT_EQ(int(p.r), 200 * int(std::lround(tint.r * 255)) / 255);
        }
    // Half transparent over blue: about half of each.
    auto copied = MakeSurfaceRenderDevice(16, 16, true);
    Frame(*copied, t, {1, 1, 1, 0.5f});
    const Color32 p = PixelAt(*copied, 5, 5);
    EXPECT_NEAR(p.r, 100, 2);
    EXPECT_NEAR(p.b, 25 + 127, 3);
    EXPECT_EQ(PixelAt(*copied, 12, 12).b, 255);  // outside the draw
}

TEST(DeviceCopiesTest, AFadeKeepsFewCopiesAndASteadyTintItsOne) {
    const TexturePtr t = Solid({200, 100, 50, 255});
    auto device = MakeSurfaceRenderDevice(16, 16, true);
    ASSERT_TRUE(device);
    for (int i = 0; i < 200; ++i) {
        Frame(*device, t, {1, 1, 1, float(i) / 200});
        EXPECT_LE(device->keptCopies(), 5u) << "frame " << i;
    }
    for (int i = 0; i < 200; ++i) Frame(*device, t, {1, 0.5f, 0.5f, 1});
    EXPECT_EQ(device->keptCopies(), 1u);
    // Untinted at the texture's own size: drawn from the texture itself, no copy.
    for (int i = 0; i < 10; ++i) Frame(*device, t, Color::white());
    EXPECT_EQ(device->keptCopies(), 0u);
}

}  // namespace

namespace {

// A translucent fill over every kind of pixel gives SDL's own blended fill, to the bit.
TEST(DeviceCopiesTest, TranslucentFillsMatchSdl) {
    auto copied = MakeSurfaceRenderDevice(4, 4, true);
    auto reference = MakeSurfaceRenderDevice(4, 4, false);
    ASSERT_TRUE(copied && reference);
    const Color backgrounds[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {0.2f, 0.6f, 0.9f, 0.5f}, {0.7f, 0.1f, 0.4f, 0}};
    const Color fills[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {0.9f, 0.3f, 0.05f, 1}};
    for (const Color& below : backgrounds)
        for (const Color& fill : fills)
            for (int a = 1; a < 255; a += 2) {
                Image shots[2];
                RenderDevice* devices[] = {copied.get(), reference.get()};
                for (int k = 0; k < 2; ++k) {
                    devices[k]->BeginFrame();
                    devices[k]->SetClip(nullptr);
                    devices[k]->Clear(below);
                    devices[k]->FillRect({1, 1, 2, 2}, {fill.r, fill.g, fill.b, float(a) / 255});
                    devices[k]->EndFrame();
                    ASSERT_TRUE(devices[k]->ReadPixels(shots[k]));
                }
                const Color32 p = shots[0].at(1, 1), q = shots[1].at(1, 1);
                ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a)
                    << "alpha " << a << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a)
                    << " against " << int(q.r) << "," << int(q.g) << "," << int(q.b) << "," << int(q.a);
                ASSERT_EQ(shots[0].at(0, 0).r, shots[1].at(0, 0).r);  // outside the fill
            }
}

}  // namespace

namespace {

// A large opaque picture scaled up, plain, tinted or fading, is drawn straight from its pixels; it
// gives exactly what its copies give (the same picture drawn in four quarters, each from a copy).
TEST(DeviceCopiesTest, ALargePictureDrawnStraightMatchesItsCopies) {
    Image img(512, 512);
    uint32_t seed = 38;
    for (auto& p : img.pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255};
    }
    const auto picture = std::make_shared<Texture>("picture", img);
    for (Color tint : {Color::white(), Color{1, 0.5f, 0.25f, 1}, Color{1, 1, 1, 0.4f}, Color{0.3f, 0.9f, 0.6f, 0.7f}}) {
        auto straight = MakeSurfaceRenderDevice(1024, 1024, true);
        auto quarters = MakeSurfaceRenderDevice(1024, 1024, true);
        ASSERT_TRUE(straight && quarters);
        for (RenderDevice* d : {straight.get(), quarters.get()}) {
            d->BeginFrame();
            d->SetClip(nullptr);
            d->Clear({0.2f, 0.4f, 0.6f, 0.5f});
        }
        straight->DrawTexture(picture, {0, 0, 512, 512}, {0, 0, 1024, 1024}, tint, false, false);
        for (int q = 0; q < 4; ++q) {
            const float x = float(q % 2), y = float(q / 2);
            quarters->DrawTexture(picture, {256 * x, 256 * y, 256, 256}, {512 * x, 512 * y, 512, 512}, tint, false,
                                  false);
        }
        straight->EndFrame();
        quarters->EndFrame();
        EXPECT_EQ(straight->keptCopies(), 0u);
        EXPECT_EQ(quarters->keptCopies(), 4u);
        Image a, b;
        ASSERT_TRUE(straight->ReadPixels(a));
        ASSERT_TRUE(quarters->ReadPixels(b));
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const Color32 p = a.pixels[i], q = b.pixels[i];
            ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a)
                << "pixel " << i << " tint alpha " << tint.a << ": " << int(p.r) << "," << int(p.a) << " against "
                << int(q.r) << "," << int(q.a);
        }
    }
}

}  // namespace
