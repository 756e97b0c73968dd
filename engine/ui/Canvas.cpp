#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Canvas::Deserialize(const nlohmann::json& j) {
    std::string mode = j.value("renderMode", std::string("ScreenSpaceCamera"));
    renderMode = mode == "WorldSpace" ? CanvasRenderMode::WorldSpace : CanvasRenderMode::ScreenSpaceCamera;
    if (auto it = j.find("referenceResolution"); it != j.end() && it->is_array() && it->size() >= 2)
        referenceResolution = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    sortingOrder = j.value("sortingOrder", 0);
    cameraPath = j.value("camera", std::string());
}

Camera* Canvas::camera() const {
    // Looked up once and kept while it lives and is enabled: every rectangle below asks for it.
    if (Camera* c = cameraCache_.get(); c && c->isActiveAndEnabled()) return c;
    cameraCache_ = FindCamera();
    return cameraCache_.get();
}

Camera* Canvas::FindCamera() const {
    if (!gameObject() || !gameObject()->scene()) return nullptr;
    Scene& scene = *gameObject()->scene();
    if (!cameraPath.empty()) {
        GameObject* g = scene.Find(cameraPath);
        return g ? g->GetComponent<Camera>() : nullptr;
    }
    auto all = Camera::AllCameras(scene);
    return all.empty() ? nullptr : all.front();
}

Canvas::View Canvas::view() const {
    if (hasOverride_) return viewOverride_;
    View v;
    v.worldHeight = referenceResolution.y;
    if (Camera* cam = camera()) {
        Vector3 p = cam->gameObject()->position();
        v.center = {p.x, p.y};
        v.worldHeight = 2 * cam->orthographicSize;
        v.pixelRect = cam->pixelRect();
    } else if (Runtime::HasCurrent()) {
        Vector2Int s = Runtime::Current().platform().ScreenSize();
        v.pixelRect = {0, 0, float(s.x), float(s.y)};
    }
    return v;
}

namespace {
void SyncNode(GameObject* g) {
    if (!g->activeSelf() || g->destroyed()) return;
    if (auto* rt = RectTransform::Of(g)) {
        RectSpace s = rt->space();
        g->setPosition({s.offset.x, s.offset.y, g->position().z});
        if (auto* t = g->GetComponent<Text>()) {
            Rect r = rt->rect();
            t->boxSize = {r.width, r.height};
            t->pivot = rt->pivot;
            t->pixelsPerUnit = s.scale.y != 0 ? 1 / s.scale.y : 1;
        }
    }
    for (auto& ch : g->children()) SyncNode(ch.get());
}
}  // namespace

void Canvas::SyncTree() {
    if (!gameObject()) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(gameObject());
    SyncNode(gameObject());
}

void Canvas::LateUpdate() {
    // A nested canvas is brought up to date by its root canvas.
    if (gameObject() && gameObject()->parent() && gameObject()->parent()->GetComponentInParent<Canvas>()) return;
    SyncTree();
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    View v = view();
    float k = v.pixelRect.height > 0 ? v.worldHeight / v.pixelRect.height : 0;
    float cx = v.pixelRect.x + v.pixelRect.width * 0.5f, cy = v.pixelRect.y + v.pixelRect.height * 0.5f;
    return {v.center.x + (screen.x - cx) * k, v.center.y + (screen.y - cy) * k};
}

bool Canvas::placesItself() const {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera || !gameObject()) return false;
    GameObject* p = gameObject()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Rect Canvas::rootRect() const {
    View v = view();
    float h = referenceResolution.y;
    float w = v.pixelRect.height > 0 ? h * v.pixelRect.width / v.pixelRect.height : referenceResolution.x;
    return {-w * 0.5f, -h * 0.5f, w, h};
}

RectSpace Canvas::rootSpace() const {
    View v = view();
    float k = referenceResolution.y > 0 ? v.worldHeight / referenceResolution.y : 0;
    return {v.center, {k, k}};
}

}  // namespace engine
