/*
 * Holds an image's pixels in memory and records when and where they changed. Pixel access goes
 * through Pixels(), which first runs a pending decode, so a deferred texture holds just its size
 * until then. Writing pixels does not move version_ on; an Apply call has to follow the writes.
 * ChangedSince and opaque both work from that version, one through the log of changed rectangles,
 * the other through a cached answer.
 */
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::atomic<uint64_t> gNextTextureId{1};
}

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), image_(width, height), width_(image_.width), height_(image_.height),
      id_(gNextTextureId++) {}

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), image_(std::move(image)), id_(gNextTextureId++) {
    if (image_.pixels.size() != size_t(image_.width) * size_t(image_.height)) image_ = Image(0, 0);
    width_ = image_.width;
    height_ = image_.height;
}

Texture::Texture(std::string name, int width, int height, std::function<bool(Image&)> decode)
    : name_(std::move(name)), decode_(std::move(decode)), width_(width), height_(height),
      id_(gNextTextureId++) {}

void Texture::Decode() const {
    // The decoder is taken out and cleared before it runs: Pixels() tests decode_, so a decoder
    // that reads this texture does not start a second decode.
    auto decode = std::move(decode_);
    decode_ = nullptr;
    Image img;
    if (decode(img) && img.width == width_ && img.height == height_ &&
        img.pixels.size() == size_t(img.width) * size_t(img.height)) {
        image_ = std::move(img);
    } else {
        image_ = Image(0, 0);
        width_ = height_ = 0;
    }
}

bool Texture::SetPixels32(const std::vector<Color32>& pixels) {
    // Pixels() runs a pending decode here, which would otherwise later overwrite the new pixels.
    if (pixels.size() != Pixels().pixels.size()) return false;
    image_.pixels = pixels;
    return true;
}

Color32 Texture::GetPixel(int x, int y) const {
    const Image& img = Pixels();
    return img.Contains(x, y) ? img.at(x, y) : Color32{};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    Image& img = Pixels();
    if (img.Contains(x, y)) img.at(x, y) = c;
}

namespace {
// Changed rectangles kept per texture (a page of glyphs gets a few hundred when a screen opens).
constexpr size_t kKeptChanges = 1024;
}  // namespace

void Texture::Apply() {
    ++version_;
    changes_.clear();
    loggedFrom_ = version_;
}

void Texture::Apply(int x, int y, int width, int height) {
    // Pixels added to a texture that has transparent ones leave it so (what a glyph page is).
    const bool stillTranslucent = opaqueVersion_ == version_ && !opaque_;
    ++version_;
    if (stillTranslucent) opaqueVersion_ = version_;
    changes_.push_back({version_, x, y, width, height});
    if (changes_.size() > kKeptChanges) {
        // The older half let go at once.
        changes_.erase(changes_.begin(), changes_.begin() + long(kKeptChanges / 2));
        // With entries for versions 2 to 1026, dropping 512 leaves 514 in front and loggedFrom_ at
        // 513: a caller at 513 needs 514 onwards, which is still logged.
        loggedFrom_ = changes_.front().version - 1;
    }
}

bool Texture::ChangedSince(uint32_t version, int x, int y, int width, int height) const {
    if (version == version_) return false;
    if (version < loggedFrom_ || version > version_) return true;
    // Newest first, stopping at the first entry the caller already has. Rectangles that merely
    // touch do not overlap.
    for (auto c = changes_.rbegin(); c != changes_.rend() && c->version > version; ++c)
        if (c->x < x + width && x < c->x + c->width && c->y < y + height && y < c->y + c->height) return true;
    return false;
}

bool Texture::opaque() const {
    if (opaqueVersion_ != version_) {
        const Image& img = Pixels();
        // An image without pixels counts as not opaque.
        opaque_ = !img.pixels.empty();
        for (auto& p : img.pixels)
            if (p.a != 255) {
                opaque_ = false;
                break;
            }
        opaqueVersion_ = version_;
    }
    return opaque_;
}

}  // namespace engine
