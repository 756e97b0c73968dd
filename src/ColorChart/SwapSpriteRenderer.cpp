/*
 * Links the swapper to a drawing renderer: Feed brings in the visible state and sprite texture,
 * the swapper sets a block, and ApplyTo carries the resulting texture back as an override.
 */
#include "ColorChart/SwapSpriteRenderer.h"

#include "ColorChart/SwapTextureBridge.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

int MaterialPropertyBlock::PropertyToID(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so the first name gets 1 and the second 2; a known
    // name keeps its number.
    auto [it, added] = ids.emplace(name, static_cast<int>(ids.size()) + 1);
    return it->second;
}

std::shared_ptr<const SwapTexture> SwapSpriteRenderer::DrawnTexture() const {
    if (!sprite) return nullptr;
    if (block) {
        if (auto t = block->GetTexture(MaterialPropertyBlock::PropertyToID("_MainTex"))) return t;
    }
    return sprite;
}

void SwapSpriteRenderer::Feed(const engine::SpriteRenderer& drawing) {
    const engine::GameObject* owner = drawing.gameObject();
    // A renderer without an owning object counts as not drawing, so the swapper leaves it alone.
    enabled = drawing.enabled() && owner && owner->activeInHierarchy();
    sprite = drawing.sprite ? SwapTextureBridge::FromEngine(drawing.sprite->texture) : nullptr;
}

void SwapSpriteRenderer::ApplyTo(engine::SpriteRenderer& drawing) const {
    std::shared_ptr<const SwapTexture> shown = DrawnTexture();
    // A block left holding an own texture (the sprite's of an earlier frame) shows the sprite.
    if (!shown || shown == sprite || SwapTextureBridge::IsOwn(shown))
        drawing.textureOverride = nullptr;
    else
        drawing.textureOverride = SwapTextureBridge::ToEngine(shown);
}

}  // namespace Marovane::Runtime
