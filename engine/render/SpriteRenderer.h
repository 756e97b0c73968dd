#pragma once
// Draws one sprite at its object's position and scale: colour tint, flips, sorting, and a
// per-renderer texture override (the same rectangle of another texture of equal size; palette
// swapping puts its recoloured copy here).
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    TexturePtr textureOverride;

    // The texture drawn: the override when set, else the sprite's own.
    TexturePtr drawnTexture() const { return textureOverride ? textureOverride : (sprite ? sprite->texture : nullptr); }

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SpriteRenderer>(*this); }
};

}  // namespace engine
