#pragma once
// The image widget ("Image" in templates): a sprite drawn into its rectangle, tinted by its colour,
// simple (stretched), sliced (nine patches with fixed borders) or filled (a horizontal or vertical
// part of it); a grayscale look; its sprite's native size; and a ray hit only where the sprite's
// alpha reaches a threshold.
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class UiImage : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left (bottom), 1: from the right (top)
    float fillAmount = 1;
    bool preserveAspect = false;
    // Sliced borders in sprite pixels.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // The grayscale material: the sprite drawn in shades of grey.
    bool grayscale = false;
    // Rays hit only where the sprite's alpha is at least this (0: the whole rectangle).
    float alphaHitTestMinimumThreshold = 0;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<UiImage>(*this); }
    void Draw(DrawContext& ctx) override;
    bool HitTest(Vector2 world) const override;
    void SetOverrideSprite(const SpritePtr& s) override { overrideSprite_ = s; }
    // The sprite drawn now: a button state's, else its own.
    const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    const TexturePtr& GrayTexture(const TexturePtr& source) const;
    SpritePtr overrideSprite_;
    mutable TexturePtr grayCache_;
    mutable uint64_t grayFor_ = 0;
    mutable uint32_t grayVersion_ = 0;
};

}  // namespace engine
