#pragma once
// An RGBA image in memory, 8 bits per channel, row 0 at the top. What image codecs decode into and
// encode from, what textures keep as their readable pixels and what screen captures return.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int w, int h, Color32 fill = {}) : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h) {
        pixels.assign(size_t(width) * size_t(height), fill);
    }
    bool empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color32& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Color32& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace engine
