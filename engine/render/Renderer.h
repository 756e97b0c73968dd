#pragma once
// The base of everything a camera draws: sprites, tile maps, texts, and the UI toolkit's widgets.
// Each frame the scene renderer takes, for each camera in depth order, the enabled renderers of
// active objects whose layer the camera sees (or, below a camera scope, that belong to the camera), sorts
// them by sorting layer, then order in layer, then scene order (the renderers below a SortingGroup
// sorted among themselves, in the group's place), and calls Draw on each.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Graphics;
class RenderDevice;

// The frame's drawing state handed to Renderer::Draw: the camera and the world-to-target mapping.
class DrawContext {
public:
    DrawContext(RenderDevice& device, Graphics& graphics, const Camera& camera, double time);

    RenderDevice& device() { return device_; }
    Graphics& graphics() { return graphics_; }
    const Camera& camera() const { return camera_; }
    // Scaled game time of the frame (animated tiles).
    double time() const { return time_; }

    // World point to target pixels (y down).
    Vector2 ToTarget(Vector2 world) const {
        return {originX_ + (world.x - camX_) * scale_, originY_ - (world.y - camY_) * scale_};
    }
    // Target pixels per world unit.
    float pixelsPerWorldUnit() const { return scale_; }

    // A sprite with its pivot at a world point, sized by its pixels per unit times scale.
    void DrawSprite(const Sprite& sprite, Vector2 worldPivot, Vector2 scale, Color tint, bool flipX = false,
                    bool flipY = false, const TexturePtr& textureOverride = nullptr);
    // A texture rectangle over a world rectangle (origin lower left).
    void DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& worldRect, Color tint);
    void FillRect(const Rect& worldRect, Color c);
    // Whether a world rectangle can be seen at all (cheap rejection).
    bool Visible(const Rect& worldRect) const;

private:
    RenderDevice& device_;
    Graphics& graphics_;
    const Camera& camera_;
    double time_;
    float camX_, camY_, scale_, originX_, originY_;
    Rect viewWorld_;
};

// A component that ties every renderer below its object to one camera (a screen-space canvas):
// those renderers are drawn by that camera only, whatever the cameras' culling masks. The
// outermost scope of an object decides.
class CameraScope {
public:
    virtual ~CameraScope() = default;
    // The camera that draws what lies below, or none (then the culling masks decide).
    virtual const Camera* ScopeCamera() const = 0;
};

// Sorting layers are plain integers; templates may name them ("Default" 0) through the graphics'
// sorting-layer table.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    int layer = 0;  // bit index tested against Camera::cullingMask (outside a camera scope)

    // Called by the scene renderer once per camera that sees this renderer.
    virtual void Draw(DrawContext& ctx) = 0;

protected:
    // Reads sortingLayer (number or name), sortingOrder and layer.
    void DeserializeRenderer(const nlohmann::json& j);
};

}  // namespace engine
