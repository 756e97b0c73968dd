#pragma once
// The root of a UI tree. A screen-space canvas fills the viewport of the camera that draws it, at a
// reference resolution scaled to the viewport's height; a world-space canvas is a rectangle placed
// in the world like any object. Widgets below a canvas live in the world units of its camera.
#include <array>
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
        if (gameObject()) gameObject()->MarkLayoutDirty();
    }

    // A screen pixel in the camera's world units.
    Vector2 ScreenToWorld(Vector2 screen) const;
    // Whether a screen pixel lies in the drawing camera's viewport.
    bool InViewport(Vector2 screen) const { return view().pixelRect.Contains(screen); }

    // A screen-space canvas without a canvas above it places its own object.
    bool placesItself() const;
    // Brings the tree up to date before drawing: runs the layouts, then moves every object to its
    // rectangle's pivot and fits texts to their rectangles. A root canvas does it only when its
    // tree was marked (GameObject::MarkLayoutDirty) or what places it changed (its camera's view,
    // its resolution and mode, its own and its parent's transform); after objects below only moved
    // or scaled (GameObject::MarkTransformDirty) it syncs their subtrees; a clean frame does nothing.
    void LateUpdate() override;
    // The same at once, whether or not anything changed.
    void SyncTree();
    // How many times this canvas has laid out and synced its tree, and how many times it synced only
    // the subtrees of objects that moved or scaled.
    int layoutPasses() const { return layoutPasses_; }
    int partialSyncs() const { return partialSyncs_; }
    // The fall-back: every root canvas lays out and syncs its tree in every frame's late pass,
    // changed or not (to rule the marks out when a picture looks wrong; benches compare the two).
    static void SetLayoutEveryFrame(bool on) { layoutEveryFrame_ = on; }
    // Layout passes of all canvases since the start.
    static long long totalLayoutPasses() { return totalLayoutPasses_; }
    Rect rootRect() const;
    RectSpace rootSpace() const;

private:
    Camera* FindCamera() const;
    mutable Ref<Camera> cameraCache_;
    View viewOverride_;
    bool hasOverride_ = false;
    // What placed the tree at its last sync, beside the marks of its objects.
    using Inputs = std::array<float, 32>;
    Inputs PlacingInputs() const;
    Inputs synced_{};
    bool everSynced_ = false;
    int layoutPasses_ = 0;
    int partialSyncs_ = 0;
    static bool layoutEveryFrame_;
    static long long totalLayoutPasses_;
};

}  // namespace engine
