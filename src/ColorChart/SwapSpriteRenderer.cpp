#include "ColorChart/SwapSpriteRenderer.h"

namespace Marovane::Runtime {

int MaterialPropertyBlock::PropertyToID(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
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

}  // namespace Marovane::Runtime
