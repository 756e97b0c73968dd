#pragma once
// A texture: an RGBA image with a name, kept readable and writable in memory. Drawing backends
// upload it on first use and again after Apply(), so a recoloured copy (palette swapping) is made by
// reading the pixels, writing new ones and applying them.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    Texture(std::string name, int width, int height);
    Texture(std::string name, Image image);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int width() const { return image_.width; }
    int height() const { return image_.height; }

    // Pixels in rows from the top, left to right.
    const std::vector<Color32>& GetPixels32() const { return image_.pixels; }
    // Replaces all pixels; ignored when the count differs from width x height.
    bool SetPixels32(const std::vector<Color32>& pixels);
    Color32 GetPixel(int x, int y) const;  // transparent black outside
    void SetPixel(int x, int y, Color32 c);
    const Image& image() const { return image_; }
    Image& mutableImage() { return image_; }
    // Marks the pixels changed: drawing backends upload them again before the next draw.
    void Apply() { ++version_; }

    // A process-wide identity (backends key their uploaded copies by it) and the upload version.
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    // Whether every pixel is fully opaque (computed at Apply time; drawing may skip blending).
    bool opaque() const;

    FilterMode filterMode = FilterMode::Point;
    WrapMode wrapMode = WrapMode::Clamp;

private:
    std::string name_;
    Image image_;
    uint64_t id_;
    uint32_t version_ = 1;
    mutable uint32_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
