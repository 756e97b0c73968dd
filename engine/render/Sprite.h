#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                   // in texture pixels, y from the top of the texture
    Vector2 pivot{0.5f, 0.5f};   // normalised within the rect, y growing upward from its bottom
    float pixelsPerUnit = 100;

    // Size in world units.
    Vector2 size() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
        return {rect.width / ppu, rect.height / ppu};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
