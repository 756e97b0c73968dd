#pragma once
// An orthographic camera: its view is 2 x orthographicSize world units high, centred on its
// object's position, drawn into the viewport rectangle (normalised, origin lower left) of the
// screen. Screen points are pixels with y growing upward; viewport points run 0..1 over the
// camera's rectangle; world points have y growing upward. Cameras draw in ascending depth.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    float orthographicSize = 5;
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    Color backgroundColor{0, 0, 0, 1};
    bool clearColor = true;   // false: draws over what earlier cameras drew
    int cullingMask = ~0;     // renderers whose layer bit is not set are skipped

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Camera>(*this); }

    // The screen size in pixels: the running platform's, unless set (tests, off-screen drawing).
    Vector2Int screenSize() const;
    void SetScreenSizeOverride(Vector2Int s) { screenOverride_ = s; }
    Vector2Int screenSizeOverride() const { return screenOverride_; }
    // The viewport rectangle in screen pixels (origin lower left).
    Rect pixelRect() const;
    // Width over height of the viewport in pixels.
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The enabled cameras of active objects, sorted by depth (ties keep scene order).
    static std::vector<Camera*> AllCameras(const Scene& scene);

private:
    Vector2Int screenOverride_{0, 0};
};

}  // namespace engine
