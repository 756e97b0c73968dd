/*
 * Reads a camera's settings from JSON, converts points between world, viewport and screen space,
 * and lists a scene's cameras in drawing order. The conversions meet in viewport space: the world
 * side depends on the object's position, orthographicSize and aspect, the screen side on
 * pixelRect. Both sides start from screenSize, so an override changes them together.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Absent keys keep the current values. A `rect` without exactly four elements is ignored, and a
// background colour of three elements gets alpha 1.
void Camera::Deserialize(const nlohmann::json& j) {
    orthographicSize = j.value("orthographicSize", orthographicSize);
    depth = j.value("depth", depth);
    clearColor = j.value("clearColor", clearColor);
    cullingMask = j.value("cullingMask", cullingMask);
    if (auto it = j.find("rect"); it != j.end() && it->is_array() && it->size() == 4)
        rect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    if (auto it = j.find("backgroundColor"); it != j.end() && it->is_array() && it->size() >= 3)
        backgroundColor = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                           it->size() > 3 ? (*it)[3].get<float>() : 1.0f};
}

Vector2Int Camera::screenSize() const {
    // The override counts only when both sides are positive, so {0, 0} switches it off.
    if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
    if (Runtime::HasCurrent()) return Runtime::Current().platform().ScreenSize();
    return {1920, 1080};
}

// On a 1920 x 1080 screen a rect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}, an aspect of about
// 0.89.
Rect Camera::pixelRect() const {
    Vector2Int s = screenSize();
    return {rect.x * float(s.x), rect.y * float(s.y), rect.width * float(s.x), rect.height * float(s.y)};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

namespace {
Vector3 CameraPos(const Camera& c) { return c.gameObject() ? c.gameObject()->position() : Vector3{}; }
}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 c = CameraPos(*this);
    float h = 2 * orthographicSize;
    float wd = h * aspect();
    // With orthographicSize 5 the view is 10 units high, so a point 2.5 above the camera lands at
    // y = 2.5 / 10 + 0.5 = 0.75. A view without extent yields the centre, 0.5, instead of dividing
    // by zero. z becomes the offset from the camera.
    return {h > 0 && wd > 0 ? (w.x - c.x) / wd + 0.5f : 0.5f, h > 0 ? (w.y - c.y) / h + 0.5f : 0.5f, w.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = CameraPos(*this);
    float h = 2 * orthographicSize;
    float wd = h * aspect();
    // Inverse of the mapping above: y = 0.75 goes back to 2.5 units above the camera, and v.z is
    // added to the camera's z.
    return {c.x + (v.x - 0.5f) * wd, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    // Points outside the viewport are not clamped; they give values below 0 or above 1.
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

namespace {
void CollectCameras(const GameObject* g, std::vector<Camera*>& out) {
    // Returning here skips the whole subtree, so a camera under an inactive or destroyed parent is
    // left out even if its own object is active.
    if (!g->activeSelf() || g->destroyed()) return;
    for (auto& c : g->components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) out.push_back(cam);
    for (auto& ch : g->children()) CollectCameras(ch.get(), out);
}
}  // namespace

std::vector<Camera*> Camera::AllCameras(const Scene& scene) {
    std::vector<Camera*> out;
    for (auto& r : scene.roots()) CollectCameras(r.get(), out);
    // The sort must be stable to keep cameras of equal depth in the parent-before-child order they
    // were collected in.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine
