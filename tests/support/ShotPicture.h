#pragma once
// A captured screen picture and the samplings the screenshot tests check it by: pixels matching a
// test in a box, the frames' gold line #C8A25A, light text (#F4EEDC and the values' yellow) and the
// number of distinct colours (a picture rather than flat fill and text), and the pixels in which two
// pictures of the same size differ.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/render/ImageCodec.h"

namespace testing_support {

struct Box {
    int x0, y0, x1, y1;
};

class ShotPicture {
public:
    explicit ShotPicture(engine::Image i) : img(std::move(i)) {}
    int Count(Box b, const std::function<bool(const engine::Color32&)>& pred) const {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += pred(img.at(x, y));
        return n;
    }
    int Gold(Box b) const {
        return Count(b, [](const engine::Color32& p) {
            return std::abs(p.r - 200) < 30 && std::abs(p.g - 162) < 30 && std::abs(p.b - 90) < 30;
        });
    }
    int Light(Box b) const {
        return Count(b, [](const engine::Color32& p) { return p.r > 200 && p.g > 190 && p.b > 60; });
    }
    int Colours(Box b) const {
        std::set<uint32_t> seen;
        for (int y = b.y0; y < b.y1; y += 2)
            for (int x = b.x0; x < b.x1; x += 2) {
                const auto& p = img.at(x, y);
                seen.insert((uint32_t(p.r) >> 3) << 10 | (uint32_t(p.g) >> 3) << 5 | (uint32_t(p.b) >> 3));
            }
        return int(seen.size());
    }
    int Differing(const ShotPicture& o, Box b) const {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const auto &p = img.at(x, y), &q = o.img.at(x, y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
            }
        return n;
    }
    engine::Image img;
};

}  // namespace testing_support
