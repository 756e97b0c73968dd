/*
 * Translates textures between the engine's type and the swapper's, remembering both directions so
 * that each is converted once while its entry lasts. FromEngine builds a swapper's view of a
 * sprite texture and registers it as own, which lets ToEngine hand back the original instead of a
 * duplicate. ToEngine builds an engine texture for a swap texture it does not know, such as a
 * recoloured copy. The two static tables are shared by all callers and are emptied together by
 * Clear.
 */
#include "ColorChart/SwapTextureBridge.h"

#include <unordered_map>

namespace Marovane::Runtime {

namespace {

// Both handles are strong, so a sprite's texture and its view stay alive until Clear, even when no
// renderer uses them.
struct Own {
    engine::TexturePtr engineTexture;
    std::shared_ptr<const SwapTexture> swapTexture;
};

// By engine texture identity: the swapper's view of each sprite texture met.
std::unordered_map<uint64_t, Own>& Owns() {
    static std::unordered_map<uint64_t, Own> owns;
    return owns;
}
// By swap texture: the engine texture drawn for it (own textures and recoloured copies). The weak
// handle tells a live entry from one whose swap texture has gone and whose address came back.
struct Drawing {
    std::weak_ptr<const SwapTexture> swapTexture;
    engine::TexturePtr engineTexture;
    bool own = false;
};
std::unordered_map<const SwapTexture*, Drawing>& Drawn() {
    static std::unordered_map<const SwapTexture*, Drawing> drawn;
    return drawn;
}
const Drawing* Find(const std::shared_ptr<const SwapTexture>& texture) {
    auto it = Drawn().find(texture.get());
    if (it == Drawn().end()) return nullptr;
    // An expired handle locks to null, which differs from the texture asked for, so the stale
    // entry is erased and the caller treats the texture as new.
    if (it->second.swapTexture.lock() != texture) {
        Drawn().erase(it);
        return nullptr;
    }
    return &it->second;
}

// Engine textures run from the top row, swap textures from the bottom one.
template <class From, class To>
void CopyRowsFlipped(const std::vector<From>& from, std::vector<To>& to, int width, int height,
                     To (*convert)(const From&)) {
    // The source must hold width * height entries, as the loops index by the dimensions and not by
    // its size.
    to.resize(from.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t src = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // In a texture 4 wide and 3 high, the pixel at x 1, y 0 moves from index 1 to (3 - 1 -
            // 0) * 4 + 1 = 9. Flipping twice restores the order, so one routine serves both
            // directions.
            const size_t dst =
                static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            to[dst] = convert(from[src]);
        }
}

Color32 ToSwap(const engine::Color32& c) {
    return Color32{c.r, c.g, c.b, c.a};
}
engine::Color32 ToEngineColor(const Color32& c) {
    return engine::Color32{c.r, c.g, c.b, c.a};
}

}  // namespace

std::shared_ptr<const SwapTexture> SwapTextureBridge::FromEngine(const engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    auto it = Owns().find(texture->id());
    // The pixels are copied only on the first meeting; later changes to the engine texture do not
    // show in this view.
    if (it != Owns().end()) return it->second.swapTexture;
    auto made = std::make_shared<SwapTexture>();
    made->name = texture->name();
    made->width = texture->width();
    made->height = texture->height();
    made->wrapMode = static_cast<int>(texture->wrapMode);
    made->filterMode = static_cast<int>(texture->filterMode);
    const auto& pixels = texture->GetPixels32();
    if (pixels.size() == static_cast<size_t>(made->width) * static_cast<size_t>(made->height))
        CopyRowsFlipped<engine::Color32, Color32>(pixels, made->pixels, made->width, made->height, ToSwap);
    else
        made->isReadable = false;
    Owns().emplace(texture->id(), Own{texture, made});
    Drawn()[made.get()] = Drawing{made, texture, true};
    return made;
}

engine::TexturePtr SwapTextureBridge::ToEngine(const std::shared_ptr<const SwapTexture>& texture) {
    if (!texture) return nullptr;
    if (const Drawing* known = Find(texture)) return known->engineTexture;
    auto made = std::make_shared<engine::Texture>(texture->name, texture->width, texture->height);
    made->wrapMode = static_cast<engine::WrapMode>(texture->wrapMode);
    made->filterMode = static_cast<engine::FilterMode>(texture->filterMode);
    std::vector<engine::Color32> pixels;
    CopyRowsFlipped<Color32, engine::Color32>(texture->pixels, pixels, texture->width, texture->height,
                                              ToEngineColor);
    made->SetPixels32(pixels);
    made->Apply();
    // The table holds the swap texture weakly but the engine texture strongly, so an entry does
    // not prolong the life of the copy it was made from.
    Drawn()[texture.get()] = Drawing{texture, made, false};
    return made;
}

bool SwapTextureBridge::IsOwn(const std::shared_ptr<const SwapTexture>& texture) {
    if (!texture) return false;
    const Drawing* known = Find(texture);
    return known && known->own;
}

void SwapTextureBridge::Clear() {
    // A view still held elsewhere is unknown after this: IsOwn answers false for it and ToEngine
    // builds a new engine texture.
    Owns().clear();
    Drawn().clear();
}

}  // namespace Marovane::Runtime
