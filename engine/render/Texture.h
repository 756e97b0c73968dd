#pragma once
// A texture: an RGBA image with a name, kept readable and writable in memory. Drawing backends
// upload it on first use and again after Apply(), so a recoloured copy (palette swapping) is made by
// reading the pixels, writing new ones and applying them.
#include <atomic>
#include <cstdint>
#include <functional>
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
    // A texture of a known size whose pixels are made by decode when they are first asked for
    // (drawing, reading or writing them). A decode that fails leaves an empty 0 x 0 texture.
    Texture(std::string name, int width, int height, std::function<bool(Image&)> decode);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the pixels are in memory (a deferred texture before its first use is not).
    bool decoded() const { return !decode_; }

    // Pixels in rows from the top, left to right.
    const std::vector<Color32>& GetPixels32() const { return Pixels().pixels; }
    // Replaces all pixels; ignored when the count differs from width x height.
    bool SetPixels32(const std::vector<Color32>& pixels);
    Color32 GetPixel(int x, int y) const;  // transparent black outside
    void SetPixel(int x, int y, Color32 c);
    const Image& image() const { return Pixels(); }
    Image& mutableImage() { return Pixels(); }
    // Marks the pixels changed: drawing backends upload them again before the next draw.
    void Apply();
    // Marks only a rectangle of the pixels changed (a glyph added to an atlas page): a backend's
    // copies of other parts of the texture stay as they are.
    void Apply(int x, int y, int width, int height);
    // Whether pixels inside the rectangle may have changed since the given version (true when that
    // is not known: a version before the last plain Apply or before the changes kept in memory).
    bool ChangedSince(uint32_t version, int x, int y, int width, int height) const;

    // A process-wide identity (backends key their uploaded copies by it) and the upload version.
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    // Whether every pixel is fully opaque (computed at Apply time; drawing may skip blending).
    bool opaque() const;

    FilterMode filterMode = FilterMode::Point;
    WrapMode wrapMode = WrapMode::Clamp;

private:
    Image& Pixels() const {
        if (decode_) Decode();
        return image_;
    }
    void Decode() const;

    std::string name_;
    mutable Image image_;
    mutable std::function<bool(Image&)> decode_;
    mutable int width_ = 0, height_ = 0;
    uint64_t id_;
    uint32_t version_ = 1;
    // The rectangles changed by the latest versions (the last few), each with the version it made;
    // every change after version loggedFrom_ is among them.
    struct Change {
        uint32_t version;
        int x, y, width, height;
    };
    std::vector<Change> changes_;
    uint32_t loggedFrom_ = 1;
    mutable uint32_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
