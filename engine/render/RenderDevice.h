#pragma once
// What a drawing backend supplies: textured and filled rectangles on a target, in target pixels with
// y growing downward. The SDL backend implements it over SDL_Renderer (a window, or an off-screen
// surface for headless screenshots and the benchmark).
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // The target's size in pixels.
    virtual Vector2Int OutputSize() const = 0;
    // Called by the scene renderer at the start of a frame.
    virtual void BeginFrame() {}
    // Called by the scene renderer at the end of a frame: a device may hold draws until then.
    virtual void EndFrame() {}
    // Called by the scene renderer for each camera: later draws are clipped to the rectangle
    // (nullptr: the whole target).
    virtual void SetClip(const RectInt* clip) = 0;
    // Fills the clip rectangle (or the whole target) with a colour, without blending.
    virtual void Clear(Color c) = 0;
    // Called by renderers: a rectangle of a texture, tinted (colour x texel), alpha-blended.
    virtual void DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& dst, Color tint, bool flipX,
                             bool flipY) = 0;
    // Called by renderers: a filled rectangle, alpha-blended.
    virtual void FillRect(const Rect& dst, Color c) = 0;
    // Called by screen capture after the frame is drawn: the target's pixels (draws held back by
    // the device drawn first).
    virtual bool ReadPixels(Image& out) = 0;
    // How many copies of texture rectangles (at on-screen size, mirrored or tinted) the device keeps.
    virtual size_t keptCopies() const { return 0; }
    // How many target pixels the last frame drew (a device that draws only what changed: fewer than
    // the target's; none for a frame like the last). -1: not counted.
    virtual long lastDrawnPixels() const { return -1; }
};

}  // namespace engine
