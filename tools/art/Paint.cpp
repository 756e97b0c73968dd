/*
 * Paints into in-memory images and saves the results under one root folder. Shapes skip pixels
 * outside the image and replace what was there instead of blending, so the order of calls decides
 * what ends on top. Border and Line are built on Fill, and computed colours go through C, which
 * clamps them. Writer's output methods all end in one private write, and a failed encode or save
 * ends the program through Fail.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/AtomicFile.h"
#include "engine/platform/sdl/media/SdlMedia.h"

namespace art {

void Fail(const std::string& what) {
    std::fprintf(stderr, "make-art: %s\n", what.c_str());
    std::exit(1);
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    // The loop variable is unsigned so that UTF-8 bytes above 127 are not sign-extended into the
    // upper bits of the hash.
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

Color32 C(int r, int g, int b, int a) {
    auto cl = [](int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {cl(r), cl(g), cl(b), cl(a)};
}

Color32 Shade(Color32 c, int d) {
    return C(c.r + d, c.g + d, c.b + d, c.a);
}

Color32 HueColor(int hue, int sat, int val) {
    int region = (hue % 360) / 60, rem = (hue % 60) * 255 / 60;
    // Hue 90 at the default saturation 140 and value 210 falls in region 1 with rem 127, giving p
    // = 94 and q = 153, so the colour is (153, 210, 94).
    int p = val * (255 - sat) / 255, q = val * (255 - sat * rem / 255) / 255,
        t = val * (255 - sat * (255 - rem) / 255) / 255;
    switch (region) {
        case 0:
            return C(val, t, p);
        case 1:
            return C(q, val, p);
        case 2:
            return C(p, val, t);
        case 3:
            return C(p, q, val);
        case 4:
            return C(t, p, val);
        default:
            return C(val, p, q);
    }
}

Color32 ParseHex(const std::string& s) {
    // All eight digits are needed: with the alpha pair left out, stoul gets an empty string and
    // throws.
    auto byte = [&](int i) { return int(std::stoul(s.substr(1 + 2 * i, 2), nullptr, 16)); };
    return C(byte(0), byte(1), byte(2), byte(3));
}

void Fill(Image& img, int x0, int y0, int w, int h, Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Contains(x, y)) img.at(x, y) = c;
}

void Disc(Image& img, float cx, float cy, float r, Color32 c) {
    // The box reaches a pixel past the truncated bounds; the distance from each pixel's centre
    // then decides.
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
            if (img.Contains(x, y) &&
                (x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r)
                img.at(x, y) = c;
}

void Speckle(Image& img, int x0, int y0, int w, int h, Rng& rng, Color32 base, int spread) {
    // Only pixels inside the image draw a random number, so clipping also changes the noise of
    // whatever uses rng next.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Contains(x, y)) img.at(x, y) = Shade(base, rng.Range(-spread, spread));
}

void Border(Image& img, int x0, int y0, int w, int h, Color32 c) {
    Fill(img, x0, y0, w, 1, c);
    Fill(img, x0, y0 + h - 1, w, 1, c);
    Fill(img, x0, y0, 1, h, c);
    Fill(img, x0 + w - 1, y0, 1, h, c);
}

void Line(Image& img, float x0, float y0, float x1, float y1, int thickness, Color32 c) {
    const float len = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    // About two steps per pixel of the longer axis leave no gaps, and the minimum of one keeps a
    // zero-length line from dividing by zero.
    const int steps = std::max(1, int(len * 2));
    // Thickness 3 covers -1 to 1 around the point; thickness 2 covers 0 to 1, leaning right and
    // down.
    const int lo = -(thickness - 1) / 2;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const int x = int(std::floor(x0 + (x1 - x0) * t)), y = int(std::floor(y0 + (y1 - y0) * t));
        Fill(img, x + lo, y + lo, thickness, thickness, c);
    }
}

Image Upscale(const Image& img, int factor) {
    Image out(img.width * factor, img.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = img.at(x / factor, y / factor);
    return out;
}

void Paste(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            if (src.at(i, j).a && dst.Contains(x + i, y + j)) dst.at(x + i, y + j) = src.at(i, j);
}

void Outline(Image& img, Color32 c) {
    // Neighbours are read from the copy, else a fresh opaque outline pixel would count as drawn
    // and the outline would spread. Only fully opaque neighbours count, so a translucent shadow
    // gets no edge.
    Image copy = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (copy.at(x, y).a) continue;
            bool edge = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                edge = edge || (copy.Contains(x + dx, y + dy) && copy.at(x + dx, y + dy).a == 255);
            if (edge) img.at(x, y) = c;
        }
}

Writer::Writer(fs::path root) : root_(std::move(root)), codec_(engine::MakeSdlImageCodec()) {}
Writer::~Writer() = default;

void Writer::Png(const std::string& rel, const Image& img) {
    std::string bytes, err;
    if (!codec_->EncodePng(img, bytes, err)) Fail(rel + ": " + err);
    Write(rel, bytes);
}

void Writer::Sprite(const std::string& rel, const Image& img, float pixelsPerUnit, float pivotX,
                    float pivotY) {
    Png(rel, img);
    std::string name = fs::path(rel).stem().string();
    nlohmann::json desc = {{"pixelsPerUnit", pixelsPerUnit},
                           {"sprites", {{{"name", name}, {"rect", {0, 0, img.width, img.height}}}}}};
    if (pivotX != 0.5f || pivotY != 0.5f) desc["pivot"] = {pivotX, pivotY};
    Json(fs::path(rel).replace_extension(".sheet.json").string(), desc);
}

void Writer::Json(const std::string& rel, const nlohmann::json& j) {
    Write(rel, j.dump(2) + "\n");
}

void Writer::Text(const std::string& rel, const std::string& s) {
    Write(rel, s);
}

void Writer::Write(const std::string& rel, const std::string& bytes) {
    // rel is read as UTF-8 whatever the platform's narrow encoding, which non-ASCII names need.
    fs::path p = root_ / fs::u8path(rel);
    fs::create_directories(p.parent_path());
    std::string err;
    if (!engine::WriteFileAtomic(p, bytes, &err, false)) Fail(p.string() + ": " + err);
    ++count;
}

}  // namespace art
