#pragma once
// The part of a sprite renderer that palette swapping uses: whether it draws, the texture of its
// sprite, and a per-renderer property block whose texture entries override the sprite's texture.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "ColorChart/SwapTexture.h"

namespace engine {
class SpriteRenderer;
}

namespace Marovane::Runtime {

class MaterialPropertyBlock {
public:
    // One identifier per property name for the whole run ("_MainTex" always gives the same one).
    static int PropertyToID(const std::string& name);

    void SetTexture(int id, std::shared_ptr<const SwapTexture> texture) { textures[id] = std::move(texture); }
    std::shared_ptr<const SwapTexture> GetTexture(int id) const {
        auto it = textures.find(id);
        return it == textures.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<int, std::shared_ptr<const SwapTexture>> textures;
};

class SwapSpriteRenderer {
public:
    bool enabled = true;
    // The sprite's own texture; null when the renderer shows no sprite.
    std::shared_ptr<const SwapTexture> sprite;

    // The renderer's current block, copied (empty when it has none).
    MaterialPropertyBlock GetPropertyBlock() const { return block.value_or(MaterialPropertyBlock{}); }
    void SetPropertyBlock(const MaterialPropertyBlock& b) { block = b; }
    bool HasPropertyBlock() const { return block.has_value(); }
    // What the renderer draws: nothing without a sprite; else the block's main texture when it sets
    // one, else the sprite's texture.
    std::shared_ptr<const SwapTexture> DrawnTexture() const;

    // Takes what the drawing renderer shows now: whether it draws (enabled, its object active) and
    // its sprite's texture. Called before the swapper's step.
    void Feed(const engine::SpriteRenderer& drawing);
    // Puts the swapper's choice on the drawing renderer: a recoloured copy as its texture override,
    // no override while the sprite's own texture is shown. Called after the swapper's step.
    void ApplyTo(engine::SpriteRenderer& drawing) const;

private:
    std::optional<MaterialPropertyBlock> block;
};

}  // namespace Marovane::Runtime
