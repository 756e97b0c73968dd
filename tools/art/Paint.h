#pragma once
// Drawing primitives of the art tool: colours, fills, discs, thick lines, seeded noise, and the writer
// that puts pictures, sheet descriptions and JSON assets under the content folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"

namespace art {

using engine::Color32;
using engine::Image;
namespace fs = std::filesystem;

constexpr int kTile = 32;
constexpr float kUiPixelsPerUnit = 100;

[[noreturn]] void Fail(const std::string& what);

struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 1) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Range(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
};

// FNV-1a over the name's UTF-8 bytes: the seed and colour of a generic picture.
uint32_t Hash(const std::string& s);

Color32 C(int r, int g, int b, int a = 255);
Color32 Shade(Color32 c, int d);
// A colour from a hue in [0, 360) at the given saturation and value (integer arithmetic only).
Color32 HueColor(int hue, int sat = 140, int val = 210);
Color32 ParseHex(const std::string& s);  // "#RRGGBBAA"

void Fill(Image& img, int x0, int y0, int w, int h, Color32 c);
void Disc(Image& img, float cx, float cy, float r, Color32 c);
void Speckle(Image& img, int x0, int y0, int w, int h, Rng& rng, Color32 base, int spread);
void Border(Image& img, int x0, int y0, int w, int h, Color32 c);
// A line of the given thickness from (x0, y0) to (x1, y1), square pen.
void Line(Image& img, float x0, float y0, float x1, float y1, int thickness, Color32 c);
// A copy scaled up by a whole factor (each pixel a square block).
Image Upscale(const Image& img, int factor);
// Pastes src onto dst at (x, y), keeping dst where src is clear.
void Paste(Image& dst, const Image& src, int x, int y);
// Every drawn pixel gets a one-pixel outline of colour c where its neighbours are clear.
void Outline(Image& img, Color32 c);

class Writer {
public:
    explicit Writer(fs::path root);
    ~Writer();
    void Png(const std::string& rel, const Image& img);
    // An image that is one sprite, with its description (so its pixels per unit are the art's).
    void Sprite(const std::string& rel, const Image& img, float pixelsPerUnit = kTile, float pivotX = 0.5f,
                float pivotY = 0.5f);
    void Json(const std::string& rel, const nlohmann::json& j);
    void Text(const std::string& rel, const std::string& s);
    int count = 0;

private:
    void Write(const std::string& rel, const std::string& bytes);
    fs::path root_;
    std::unique_ptr<engine::ImageCodec> codec_;
};

}  // namespace art
