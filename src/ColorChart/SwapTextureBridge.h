#pragma once
// Between the engine's textures and the palette swapper's: the swapper reads a sprite's texture as a
// SwapTexture (made once per engine texture) and its recoloured copies become engine textures
// (made and uploaded once each). Both tables last for the run, as the recoloured textures do.
#include <memory>

#include "ColorChart/SwapTexture.h"
#include "engine/render/Texture.h"

namespace Marovane::Runtime {

class SwapTextureBridge {
public:
    // The texture's name, size, modes and pixels (rows from the bottom); null for no texture.
    static std::shared_ptr<const SwapTexture> FromEngine(const engine::TexturePtr& texture);
    // The engine texture of a recoloured copy; the engine texture itself for a texture that came
    // from FromEngine; null for none.
    static engine::TexturePtr ToEngine(const std::shared_ptr<const SwapTexture>& texture);
    // Whether the texture is an engine texture's own (not a recoloured copy).
    static bool IsOwn(const std::shared_ptr<const SwapTexture>& texture);
    static void Clear();
};

}  // namespace Marovane::Runtime
