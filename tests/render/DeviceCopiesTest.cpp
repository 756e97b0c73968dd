// Pins the software drawing device's copies of textures: a tinted draw of an opaque texture gives
// the pixels SDL's own colour modulation gives, a translucent one blends over what lies below, a
// fade (a new tint every frame) keeps no more than a few copies, and a steady tint keeps its one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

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
                    << "alpha " << a << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b) << ","
                    << int(p.a) << " against " << int(q.r) << "," << int(q.g) << "," << int(q.b) << ","
                    << int(q.a);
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
    // Whole, and clipped to a part that starts and ends inside texels and bands.
    const RectInt part{301, 203, 333, 517};
    for (const RectInt* clip : {static_cast<const RectInt*>(nullptr), &part})
        for (Color tint : {Color::white(), Color{1, 0.5f, 0.25f, 1}, Color{1, 1, 1, 0.4f},
                           Color{0.3f, 0.9f, 0.6f, 0.7f}}) {
            auto straight = MakeSurfaceRenderDevice(1024, 1024, true);
            auto quarters = MakeSurfaceRenderDevice(1024, 1024, true);
            ASSERT_TRUE(straight && quarters);
            for (RenderDevice* d : {straight.get(), quarters.get()}) {
                d->BeginFrame();
                d->SetClip(nullptr);
                d->Clear({0.2f, 0.4f, 0.6f, 0.5f});
                d->SetClip(clip);
            }
            straight->DrawTexture(picture, {0, 0, 512, 512}, {0, 0, 1024, 1024}, tint, false, false);
            for (int q = 0; q < 4; ++q) {
                const float x = float(q % 2), y = float(q / 2);
                quarters->DrawTexture(picture, {256 * x, 256 * y, 256, 256}, {512 * x, 512 * y, 512, 512},
                                      tint, false, false);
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
                    << "pixel " << i << " tint alpha " << tint.a << ": " << int(p.r) << "," << int(p.a)
                    << " against " << int(q.r) << "," << int(q.a);
            }
        }
}

}  // namespace

namespace {

// The first pixel where two shots differ, or "" when they are alike.
std::string FirstDifference(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return "sizes differ";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Color32 p = a.at(x, y), q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p.r) +
                       "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) +
                       " against " + std::to_string(q.r) + "," + std::to_string(q.g) + "," +
                       std::to_string(q.b) + "," + std::to_string(q.a);
        }
    return "";
}

// A target several bands of rows tall, drawn by the device itself (bands, its own blending, plain
// sprites kept as one colour) and by SDL drawing everything: unscaled textures opaque, translucent
// and with holes, opaque and translucent fills, clears and clips give the same pixels; a plain
// translucent sprite stretched over much of the target gives what SDL gives for a picture of that
// colour at the stretched size (SDL's own scaled blend rounds otherwise).
TEST(DeviceCopiesTest, FramesDrawnByTheDeviceInBandsMatchSdl) {
    constexpr int kW = 90, kH = 150;
    std::mt19937 rng(380);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<TexturePtr> textures;
    for (int k = 0; k < 3; ++k) {
        Image img(24, 24);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const uint8_t a = k == 0 ? 255 : k == 1 ? uint8_t(10 * x + y) : (x * y) % 4 ? 255 : 0;
                img.at(x, y) = {uint8_t(11 * x), uint8_t(9 * y), uint8_t(80 * k), a};
            }
        textures.push_back(std::make_shared<Texture>("t" + std::to_string(k), img));
    }
    const TexturePtr plain = Solid({250, 240, 200, 150}, 4);
    for (int frame = 0; frame < 60; ++frame) {
        auto own = MakeSurfaceRenderDevice(kW, kH, true, true);
        auto sdl = MakeSurfaceRenderDevice(kW, kH, false);
        ASSERT_TRUE(own && sdl);
        std::vector<std::function<void(RenderDevice&, bool)>> draws;  // bool: SDL's device
        draws.push_back([&, c = Color{0.1f, 0.3f, float(uniform(0, 255)) / 255, 1}](RenderDevice& d, bool) {
            d.Clear(c);
        });
        for (int i = 0; i < 25; ++i) {
            const int what = uniform(0, 5);
            const bool clipped = uniform(0, 4) == 0;
            const RectInt clip{uniform(0, kW / 2), uniform(0, kH / 2), uniform(1, kW), uniform(1, kH)};
            const Rect dst{float(uniform(-20, kW)), float(uniform(-20, kH)), float(uniform(1, 60)),
                           float(uniform(1, 90))};
            const Color colour{float(uniform(0, 255)) / 255, float(uniform(0, 255)) / 255, 0.5f,
                               uniform(0, 1) ? 1.f : float(uniform(1, 254)) / 255};
            const int texture = uniform(0, 2), sx = uniform(0, 12), sy = uniform(0, 12);
            const Rect src{float(sx), float(sy), float(uniform(1, 24 - sx)), float(uniform(1, 24 - sy))};
            draws.push_back([=, &textures, &plain](RenderDevice& d, bool reference) {
                d.SetClip(clipped ? &clip : nullptr);
                if (what <= 2)
                    d.DrawTexture(textures[size_t(texture)], src, {dst.x, dst.y, src.width, src.height},
                                  Color::white(), false, false);
                else if (what == 3 && !reference)
                    d.DrawTexture(plain, {0, 0, 4, 4}, dst, Color::white(), false, false);
                else if (what == 3)
                    d.DrawTexture(std::make_shared<Texture>("plain", Image(int(dst.width), int(dst.height),
                                                                           Color32{250, 240, 200, 150})),
                                  {0, 0, dst.width, dst.height}, dst, Color::white(), false, false);
                else if (what == 4)
                    d.FillRect(dst, colour);
                else
                    d.Clear(colour);
            });
        }
        Image shots[2];
        RenderDevice* devices[] = {own.get(), sdl.get()};
        for (int k = 0; k < 2; ++k) {
            devices[k]->BeginFrame();
            devices[k]->SetClip(nullptr);
            for (auto& draw : draws) draw(*devices[k], k == 1);
            devices[k]->SetClip(nullptr);
            devices[k]->EndFrame();
            ASSERT_TRUE(devices[k]->ReadPixels(shots[k]));
        }
        const std::string difference = FirstDifference(shots[0], shots[1]);
        ASSERT_TRUE(difference.empty()) << "frame " << frame << ": " << difference;
    }
}

// A glyph added to an atlas page marks only its own rectangle changed: a copy of another glyph
// (scaled, tinted) is kept, one of the changed rectangle is made again, and both give the pixels a
// device making every copy afresh gives.
TEST(DeviceCopiesTest, ACopyIsKeptThroughChangesElsewhereOnItsTexture) {
    Image img(64, 64);
    uint32_t seed = 7;
    for (auto& p : img.pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed >> 4)};
    }
    const auto page = std::make_shared<Texture>("page", img);
    page->filterMode = FilterMode::Bilinear;
    auto kept = MakeSurfaceRenderDevice(80, 80, true);
    ASSERT_TRUE(kept);
    auto frame = [&](RenderDevice& d) {
        d.BeginFrame();
        d.SetClip(nullptr);
        d.Clear({0.2f, 0.2f, 0.2f, 1});
        d.DrawTexture(page, {0, 0, 16, 16}, {4, 4, 37, 37}, {1, 0.8f, 0.6f, 1}, false, false);
        d.DrawTexture(page, {16, 0, 16, 16}, {44, 4, 30, 30}, Color::white(), false, false);
        d.EndFrame();
        Image shot;
        EXPECT_TRUE(d.ReadPixels(shot));
        return shot;
    };
    frame(*kept);
    // Outside both glyphs, then inside the second (and beside it, in one change).
    for (RectInt change : {RectInt{40, 40, 8, 8}, RectInt{28, 10, 8, 8}}) {
        for (int y = change.y; y < change.y + change.height; ++y)
            for (int x = change.x; x < change.x + change.width; ++x)
                page->SetPixel(x, y, {255, 0, uint8_t(x * 4), 255});
        page->Apply(change.x, change.y, change.width, change.height);
        auto fresh = MakeSurfaceRenderDevice(80, 80, true);
        ASSERT_TRUE(fresh);
        const std::string difference = FirstDifference(frame(*kept), frame(*fresh));
        EXPECT_TRUE(difference.empty()) << "change at " << change.x << "," << change.y << ": " << difference;
    }
}

TEST(TextureTest, ChangedSinceTellsWhichRectanglesChanged) {
    Texture t("t", 32, 32);
    const uint32_t v1 = t.version();
    t.Apply(0, 0, 8, 8);
    const uint32_t v2 = t.version();
    t.Apply(16, 16, 4, 4);
    struct Case {
        uint32_t since;
        RectInt rect;
        bool changed;
    } cases[] = {
        {v1, {0, 0, 8, 8}, true},     {v1, {8, 8, 8, 8}, false},  {v1, {19, 19, 5, 5}, true},
        {v2, {0, 0, 8, 8}, false},    {v2, {16, 16, 1, 1}, true}, {t.version(), {0, 0, 32, 32}, false},
        {v1 - 1, {8, 8, 1, 1}, true},  // older than the texture: not known
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.ChangedSince(c.since, c.rect.x, c.rect.y, c.rect.width, c.rect.height), c.changed)
            << "since " << c.since << " at " << c.rect.x << "," << c.rect.y;
    // A plain Apply marks everything.
    const uint32_t v3 = t.version();
    t.Apply();
    EXPECT_TRUE(t.ChangedSince(v3, 8, 8, 1, 1));
    // Many changes: the oldest are let go, and a version before them is not known.
    const uint32_t v4 = t.version();
    for (int i = 0; i < 3000; ++i) t.Apply(30, 30, 1, 1);
    EXPECT_TRUE(t.ChangedSince(v4, 0, 0, 1, 1));
    EXPECT_FALSE(t.ChangedSince(t.version() - 10, 0, 0, 1, 1));
}

}  // namespace
