#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

bool Canvas::layoutEveryFrame_ = false;
long long Canvas::totalLayoutPasses_ = 0;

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
// What the walk down the tree knows of an object's parent, so that no object climbs its parents
// again: the parent's rect frame (when it has a rect transform), its position() and lossyScale()
// as those compute them, and whether a canvas lies at or above it.
struct ParentState {
    GameObject* object = nullptr;
    bool hasFrame = false;
    RectFrame frame;
    Vector3 position{};
    Vector3 lossyScale{1, 1, 1};
    bool canvasAbove = false;
};

// GameObject::position() from the parent's.
Vector3 PositionUnder(const GameObject* g, const ParentState& p) {
    if (!p.object) return g->localPosition;
    const Vector3& pp = p.position;
    const Vector3& ps = p.lossyScale;
    return {pp.x + g->localPosition.x * ps.x, pp.y + g->localPosition.y * ps.y, pp.z + g->localPosition.z};
}

// GameObject::setPosition() from the parent's.
void SetPositionUnder(GameObject* g, const ParentState& p, Vector3 world) {
    if (!p.object) {
        g->localPosition = world;
        return;
    }
    const Vector3& pp = p.position;
    const Vector3& ps = p.lossyScale;
    g->localPosition = {ps.x != 0 ? (world.x - pp.x) / ps.x : 0, ps.y != 0 ? (world.y - pp.y) / ps.y : 0,
                        world.z - pp.z};
}

// Moves the object to its rectangle's pivot and fits its text; the same steps as asking the
// object's rect transform. Returns what its children need to know of it.
ParentState SyncSelf(GameObject* g, const ParentState& parent) {
    g->ClearTransformMarks();
    ParentState self;
    self.object = g;
    self.position = PositionUnder(g, parent);
    self.lossyScale = g->lossyScale();
    auto* canvas = g->GetComponent<Canvas>();
    self.canvasAbove = parent.canvasAbove || canvas;
    if (auto* rt = RectTransform::Of(g)) {
        const Canvas* placing =
            canvas && canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera && !parent.canvasAbove ? canvas
                                                                                                       : nullptr;
        const bool placed = placing || parent.hasFrame;
        self.frame = ComputeRectFrame(*rt, parent.hasFrame ? &parent.frame : nullptr, placing, self.position,
                                      self.lossyScale);
        self.hasFrame = true;
        const RectSpace& s = self.frame.space;
        SetPositionUnder(g, parent, {s.offset.x, s.offset.y, self.position.z});
        self.position = PositionUnder(g, parent);
        // An object that its parent does not place stands where its own position puts it.
        if (!placed) self.frame.space.offset = {self.position.x, self.position.y};
        if (auto* t = g->GetComponent<Text>()) {
            const Rect& r = self.frame.rect;
            t->boxSize = {r.width, r.height};
            t->pivot = rt->pivot();
            t->pixelsPerUnit = s.scale.y != 0 ? 1 / s.scale.y : 1;
        }
    }
    return self;
}

// The object and everything below it, top down.
void SyncNode(GameObject* g, const ParentState& parent) {
    if (!g->activeSelf() || g->destroyed()) return;
    const ParentState self = SyncSelf(g, parent);
    for (auto& ch : g->children()) SyncNode(ch.get(), self);
}

// Only the subtrees of the objects moved or scaled since the last sync, reached down the marked
// path; the objects on the path are unchanged, so syncing them again writes what they hold.
void SyncMoved(GameObject* g, const ParentState& parent) {
    if (!g->activeSelf() || g->destroyed()) return;
    const ParentState self = SyncSelf(g, parent);
    for (auto& ch : g->children()) {
        if (ch->transformDirty())
            SyncNode(ch.get(), self);
        else if (ch->transformDirtyBelow())
            SyncMoved(ch.get(), self);
    }
}
}  // namespace

namespace {
// What the walk knows of the canvas's own parent.
ParentState ParentStateOf(const GameObject* g) {
    ParentState top;
    if (GameObject* p = g->parent()) {
        top.object = p;
        top.position = p->position();
        top.lossyScale = p->lossyScale();
        top.canvasAbove = p->GetComponentInParent<Canvas>() != nullptr;
        if (auto* prt = RectTransform::Of(p)) {
            top.hasFrame = true;
            top.frame = {prt->rect(), prt->space()};
        }
    }
    return top;
}
}  // namespace

void Canvas::SyncTree() {
    GameObject* g = gameObject();
    if (!g) return;
    // Cleared first: a layout that moved something marks the tree again, so the next frame lays it
    // out once more, as a tree laid out every frame would settle.
    g->ClearLayoutDirty();
    ++layoutPasses_;
    ++totalLayoutPasses_;
    LayoutRebuilder::ForceRebuildLayoutImmediate(g);
    SyncNode(g, ParentStateOf(g));
    synced_ = PlacingInputs();
    everSynced_ = true;
}

Canvas::Inputs Canvas::PlacingInputs() const {
    Inputs in{};
    size_t n = 0;
    auto put = [&](std::initializer_list<float> v) {
        for (float f : v) in[n++] = f;
    };
    const View v = view();
    put({v.center.x, v.center.y, v.worldHeight, v.pixelRect.x, v.pixelRect.y, v.pixelRect.width, v.pixelRect.height});
    put({referenceResolution.x, referenceResolution.y, float(int(renderMode))});
    const GameObject* g = gameObject();
    put({g->localPosition.x, g->localPosition.y, g->localPosition.z, g->localScale.x, g->localScale.y});
    if (const GameObject* p = g->parent()) {
        const Vector3 pp = p->position(), ps = p->lossyScale();
        put({pp.x, pp.y, pp.z, ps.x, ps.y});
        if (auto* prt = RectTransform::Of(p)) {
            const RectFrame f{prt->rect(), prt->space()};
            put({f.rect.x, f.rect.y, f.rect.width, f.rect.height, f.space.offset.x, f.space.offset.y, f.space.scale.x,
                 f.space.scale.y});
        }
    }
    return in;
}

void Canvas::LateUpdate() {
    GameObject* g = gameObject();
    if (!g) return;
    // A nested canvas is brought up to date by its root canvas.
    if (g->parent() && g->parent()->GetComponentInParent<Canvas>()) return;
    if (layoutEveryFrame_ || !everSynced_ || g->layoutDirty() || g->transformDirty() || !(PlacingInputs() == synced_)) {
        SyncTree();
    } else if (g->transformDirtyBelow()) {
        // Objects moved or scaled by animations: no layout reads these, their subtrees are synced.
        ++partialSyncs_;
        SyncMoved(g, ParentStateOf(g));
    }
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
