#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

DrawContext::DrawContext(RenderDevice& device, Graphics& graphics, const Camera& camera, double time)
    : device_(device), graphics_(graphics), camera_(camera), time_(time) {
    Vector2Int out = device.OutputSize();
    Rect p = camera.pixelRect();
    Vector3 c = camera.gameObject() ? camera.gameObject()->position() : Vector3{};
    camX_ = c.x;
    camY_ = c.y;
    float h = 2 * camera.orthographicSize;
    scale_ = h > 0 ? p.height / h : 1;
    // Centre of the viewport in target pixels (target y runs down from the top).
    originX_ = p.x + p.width * 0.5f;
    originY_ = float(out.y) - (p.y + p.height * 0.5f);
    float halfW = scale_ > 0 ? p.width * 0.5f / scale_ : 0;
    float halfH = camera.orthographicSize;
    viewWorld_ = {camX_ - halfW, camY_ - halfH, 2 * halfW, 2 * halfH};
}

bool DrawContext::Visible(const Rect& r) const {
    return r.x < viewWorld_.x + viewWorld_.width && r.x + r.width > viewWorld_.x &&
           r.y < viewWorld_.y + viewWorld_.height && r.y + r.height > viewWorld_.y;
}

void DrawContext::DrawSprite(const Sprite& sprite, Vector2 worldPivot, Vector2 scale, Color tint, bool flipX,
                             bool flipY, const TexturePtr& textureOverride) {
    const TexturePtr& tex = textureOverride ? textureOverride : sprite.texture;
    if (!tex) return;
    Vector2 size = sprite.size();
    float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    if (w <= 0 || h <= 0) return;
    // A negative scale mirrors the sprite around its pivot.
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    float px = fx ? 1 - sprite.pivot.x : sprite.pivot.x;
    float py = fy ? 1 - sprite.pivot.y : sprite.pivot.y;
    Rect world{worldPivot.x - px * w, worldPivot.y - py * h, w, h};
    if (!Visible(world)) return;
    Vector2 tl = ToTarget({world.x, world.y + world.height});
    device_.DrawTexture(tex, sprite.rect, {tl.x, tl.y, w * scale_, h * scale_}, tint, fx, fy);
}

void DrawContext::DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& r, Color tint) {
    if (!texture || !Visible(r)) return;
    Vector2 tl = ToTarget({r.x, r.y + r.height});
    device_.DrawTexture(texture, src, {tl.x, tl.y, r.width * scale_, r.height * scale_}, tint, false, false);
}

void DrawContext::FillRect(const Rect& r, Color c) {
    if (!Visible(r)) return;
    Vector2 tl = ToTarget({r.x, r.y + r.height});
    device_.FillRect({tl.x, tl.y, r.width * scale_, r.height * scale_}, c);
}

namespace {
// "sortingLayer": a number, or a name from the graphics' sorting-layer table; absent: unchanged.
void ReadSortingLayer(const nlohmann::json& j, int& sortingLayer) {
    auto it = j.find("sortingLayer");
    if (it == j.end()) return;
    if (it->is_number_integer())
        sortingLayer = it->get<int>();
    else if (it->is_string() && Runtime::HasCurrent())
        sortingLayer = Runtime::Current().graphics().SortingLayerValue(it->get<std::string>());
}
}  // namespace

void Renderer::DeserializeRenderer(const nlohmann::json& j) {
    ReadSortingLayer(j, sortingLayer);
    sortingOrder = j.value("sortingOrder", sortingOrder);
    layer = j.value("layer", layer);
}

void SortingGroup::Deserialize(const nlohmann::json& j) {
    ReadSortingLayer(j, sortingLayer);
    sortingOrder = j.value("sortingOrder", sortingOrder);
}

namespace {
struct Item {
    Renderer* renderer;
    const Camera* only;  // the camera scope's camera, or none
};

// One sorting unit: a renderer, or a sorting group whose members sort among themselves.
struct Entry {
    int sortingLayer, sortingOrder;
    Renderer* renderer;  // null for a group
    const Camera* only;
    size_t group;  // the group's index, for a group
};

// The entries of the scene (list 0) and of each sorting group, each list in scene order.
struct Collected {
    std::vector<std::vector<Entry>> lists;

    // scoped: whether an object above already decided the camera scope; groupRoot: g's own
    // sorting group is the list being filled.
    void Add(const GameObject* g, size_t list, bool scoped, const Camera* only, bool groupRoot) {
        if (!g->activeSelf() || g->destroyed()) return;
        if (!scoped)
            for (auto& c : g->components())
                if (auto* s = dynamic_cast<const CameraScope*>(c.get())) {
                    scoped = true;
                    only = s->ScopeCamera();
                    break;
                }
        if (!groupRoot)
            if (auto* sg = g->GetComponent<SortingGroup>(); sg && sg->enabled()) {
                const size_t inner = lists.size();
                lists.emplace_back();
                lists[list].push_back({sg->sortingLayer, sg->sortingOrder, nullptr, only, inner});
                Add(g, inner, scoped, only, true);
                return;
            }
        for (auto& c : g->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled())
                lists[list].push_back({r->sortingLayer, r->sortingOrder, r, only, 0});
        for (auto& ch : g->children()) Add(ch.get(), list, scoped, only, false);
    }

    // Sorted by sorting layer, then order, then scene order; a group's members stand in its place.
    void Flatten(size_t list, std::vector<Item>& out) {
        auto& entries = lists[list];
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            return a.sortingOrder < b.sortingOrder;
        });
        for (const Entry& e : entries) {
            if (e.renderer)
                out.push_back({e.renderer, e.only});
            else
                Flatten(e.group, out);
        }
    }
};
}  // namespace

void SceneRenderer::Render(Scene& scene, RenderDevice& device, Graphics& graphics, double time) {
    device.BeginFrame();
    Collected collected;
    collected.lists.emplace_back();
    for (auto& r : scene.roots()) collected.Add(r.get(), 0, false, nullptr, false);
    std::vector<Item> all;
    collected.Flatten(0, all);
    Vector2Int out = device.OutputSize();
    const std::vector<Camera*> cameras = Camera::AllCameras(scene);
    auto clipOf = [&](Camera* cam) {
        Rect p = cam->pixelRect();
        return RectInt{int(std::lround(p.x)), int(std::lround(float(out.y) - (p.y + p.height))),
                       int(std::lround(p.width)), int(std::lround(p.height))};
    };
    // Letterbox bars: whatever no camera covers is black. A first camera that clears the whole
    // target makes that clear the frame's only one.
    bool firstClearsAll = false;
    if (!cameras.empty() && cameras.front()->clearColor) {
        Vector2Int previous = cameras.front()->screenSizeOverride();
        cameras.front()->SetScreenSizeOverride(out);
        firstClearsAll = clipOf(cameras.front()) == RectInt{0, 0, out.x, out.y};
        cameras.front()->SetScreenSizeOverride(previous);
    }
    device.SetClip(nullptr);
    if (!firstClearsAll) device.Clear(Color::black());
    for (Camera* cam : cameras) {
        Vector2Int previous = cam->screenSizeOverride();
        cam->SetScreenSizeOverride(out);
        RectInt clip = clipOf(cam);
        device.SetClip(&clip);
        if (cam->clearColor) device.Clear(cam->backgroundColor);
        DrawContext ctx(device, graphics, *cam, time);
        for (auto& it : all) {
            if (it.only) {
                if (it.only != cam) continue;
            } else {
                int bit = it.renderer->layer;
                if (bit >= 0 && bit < 32 && !(cam->cullingMask & (1 << bit))) continue;
            }
            it.renderer->Draw(ctx);
        }
        cam->SetScreenSizeOverride(previous);
    }
    device.SetClip(nullptr);
    device.EndFrame();
}

}  // namespace engine
