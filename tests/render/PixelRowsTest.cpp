// Pins the drawing device's fast row loops (four or eight pixels a step) to the plain per-pixel
// arithmetic they stand for: every length and starting offset, texels of every alpha in runs (whole
// vectors transparent, opaque or mixed), colours of every alpha, with and without an alpha channel.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/platform/sdl/media/PixelRows.h"

using namespace engine::pixel_rows;

namespace {

TEST(PixelRowsTest, FastRowsEqualTheExactArithmetic) {
    std::mt19937 rng(38);
    auto byte = [&] { return uint32_t(rng() & 0xFF); };
    for (int round = 0; round < 3000; ++round) {
        const int count = int(rng() % 41), offset = int(rng() % 4);
        std::vector<uint32_t> below(size_t(count + offset)), texels(size_t(count + offset));
        // Alpha in runs, so that whole vectors of 0 or 255 come up as well as mixed ones.
        uint32_t alpha = 0;
        for (size_t i = 0; i < below.size(); ++i) {
            if (rng() % 5 == 0) {
                const uint32_t pick = rng() % 3;
                alpha = pick == 0 ? 0 : pick == 1 ? 255 : byte();
            }
            below[i] = rng();
            texels[i] = alpha << 24 | (rng() & 0xFFFFFF);
        }
        auto fast = below, exact = below;
        BlendTexels(fast.data() + offset, texels.data() + offset, count);
        BlendTexelsExact(exact.data() + offset, texels.data() + offset, count);
        ASSERT_EQ(fast, exact) << "texels, round " << round;

        const uint32_t colour = rng();
        const bool keepAlpha = rng() % 2;
        fast = below, exact = below;
        BlendColour(fast.data() + offset, count, colour, keepAlpha);
        BlendColourExact(exact.data() + offset, count, colour, keepAlpha);
        ASSERT_EQ(fast, exact) << "colour " << std::hex << colour << ", round " << std::dec << round;

        const uint32_t inva = byte();
        fast = below, exact = below;
        BlendPremultiplied(fast.data() + offset, texels.data() + offset, count, inva);
        BlendPremultipliedExact(exact.data() + offset, texels.data() + offset, count, inva);
        ASSERT_EQ(fast, exact) << "premultiplied, round " << round;

        const uint32_t tint = rng();
        fast = below, exact = below;
        Modulate(fast.data() + offset, count, tint);
        ModulateExact(exact.data() + offset, count, tint);
        ASSERT_EQ(fast, exact) << "tint " << std::hex << tint << ", round " << std::dec << round;
    }
}

}  // namespace
