#include "engine/render/Texture.h"

namespace engine {

namespace {
std::atomic<uint64_t> gNextTextureId{1};
}

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), image_(width, height), id_(gNextTextureId++) {}

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), image_(std::move(image)), id_(gNextTextureId++) {
    if (image_.pixels.size() != size_t(image_.width) * size_t(image_.height)) image_ = Image(0, 0);
}

bool Texture::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != image_.pixels.size()) return false;
    image_.pixels = pixels;
    return true;
}

Color32 Texture::GetPixel(int x, int y) const { return image_.Contains(x, y) ? image_.at(x, y) : Color32{}; }

void Texture::SetPixel(int x, int y, Color32 c) {
    if (image_.Contains(x, y)) image_.at(x, y) = c;
}

bool Texture::opaque() const {
    if (opaqueVersion_ != version_) {
        opaque_ = !image_.pixels.empty();
        for (auto& p : image_.pixels)
            if (p.a != 255) {
                opaque_ = false;
                break;
            }
        opaqueVersion_ = version_;
    }
    return opaque_;
}

}  // namespace engine
