#pragma once
// The root of a UI tree. A screen-space canvas fills the viewport of the camera that draws it, at a
// reference resolution scaled to the viewport's height; a world-space canvas is a rectangle placed
// in the world like any object. Widgets below a canvas live in the world units of its camera.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct RectSpace;

enum class CanvasRenderMode { ScreenSpaceCamera, WorldSpace };

class Canvas : public Component, public CameraScope {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
    Vector2 referenceResolution{1920, 1080};
    int sortingOrder = 0;
    // The scene path of the object whose camera draws this canvas ("UI System/UI Camera"); without
    // one, the first camera of the scene.
    std::string cameraPath;
    Camera* camera() const;
    // A screen-space canvas's renderers are drawn by its camera only.
    const Camera* ScopeCamera() const override {
        return renderMode == CanvasRenderMode::ScreenSpaceCamera ? camera() : nullptr;
    }

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Canvas>(*this); }

    // What the drawing camera shows: the world point at the viewport's centre, the view's height in
    // world units, and the viewport in screen pixels (origin lower left).
    struct View {
        Vector2 center{0, 0};
        float worldHeight = 1080;
        Rect pixelRect{0, 0, 1920, 1080};
    };
    View view() const;
    // Tests and off-screen drawing: a fixed view instead of the camera's.
    void SetViewOverride(const View& v) {
        viewOverride_ = v;
        hasOverride_ = true;
    }

    // A screen pixel in the camera's world units.
    Vector2 ScreenToWorld(Vector2 screen) const;
    // Whether a screen pixel lies in the drawing camera's viewport.
    bool InViewport(Vector2 screen) const { return view().pixelRect.Contains(screen); }

    // A screen-space canvas without a canvas above it places its own object.
    bool placesItself() const;
    // Brings the tree up to date before drawing: runs the layouts, then moves every object to its
    // rectangle's pivot and fits texts to their rectangles.
    void LateUpdate() override;
    void SyncTree();
    Rect rootRect() const;
    RectSpace rootSpace() const;

private:
    Camera* FindCamera() const;
    mutable Ref<Camera> cameraCache_;
    View viewOverride_;
    bool hasOverride_ = false;
};

}  // namespace engine
