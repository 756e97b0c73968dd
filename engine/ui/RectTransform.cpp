/*
 * Works out where a UI object's rectangle lies by climbing its parents, and turns wanted sizes or
 * world placements back into anchor-relative fields. Compute gets the parent's frame through
 * ParentFrame, which calls Compute on the parent, until a canvas that places itself or a parent
 * without a RectTransform ends the climb. ComputeRectFrame does the arithmetic for one level, so a
 * walk down the tree that passes in parent frames uses the same steps. Results are not cached
 * here: rect(), space() and worldRect() climb again on a call, while setters store fields and mark
 * the object.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectFrame.h"

namespace engine {

namespace {
Vector2 ReadVec2(const nlohmann::json& j, const char* key, Vector2 def) {
    auto it = j.find(key);
    // A missing key, a value that is not an array or fewer than two entries keeps the default.
    if (it == j.end() || !it->is_array() || it->size() < 2) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}
// The pivot's point in the parent's rectangle before the anchored position.
Vector2 AnchorPoint(const RectTransform& t, const Rect& pr) {
    const Vector2 &mn = t.anchorMin(), &mx = t.anchorMax(), &pv = t.pivot();
    // The pivot picks a point between the two anchors. In a parent running from x -200 to 200,
    // anchors 0 and 1 with pivot 0.5 give 0.
    Vector2 aMin{pr.x + mn.x * pr.width, pr.y + mn.y * pr.height};
    Vector2 aMax{pr.x + mx.x * pr.width, pr.y + mx.y * pr.height};
    return {aMin.x + (aMax.x - aMin.x) * pv.x, aMin.y + (aMax.y - aMin.y) * pv.y};
}
Canvas* SelfPlacingCanvas(const GameObject* g) {
    auto* c = g->GetComponent<Canvas>();
    return c && c->placesItself() ? c : nullptr;
}
}  // namespace

void RectTransform::Deserialize(const nlohmann::json& j) {
    // "stretch" fills the parent: anchors 0..1 and no size of its own.
    if (j.value("stretch", false)) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    }
    // Read after "stretch", so explicit keys override what it set.
    anchorMin_ = ReadVec2(j, "anchorMin", anchorMin_);
    anchorMax_ = ReadVec2(j, "anchorMax", anchorMax_);
    pivot_ = ReadVec2(j, "pivot", pivot_);
    anchoredPosition_ = ReadVec2(j, "anchoredPosition", anchoredPosition_);
    sizeDelta_ = ReadVec2(j, "sizeDelta", sizeDelta_);
    MarkDirty();
}

void RectTransform::MarkDirty() {
    if (GameObject* g = gameObject()) g->MarkLayoutDirty();
}

void RectTransform::MarkMoved() {
    GameObject* g = gameObject();
    if (!g) return;
    // A layout group places its children: moving one lays the group out again, as every frame did.
    if (g->parent() && g->parent()->GetComponent<LayoutGroup>())
        g->MarkLayoutDirty();
    else
        g->MarkTransformDirty();
}

RectTransform* RectTransform::Of(const GameObject* g) {
    return g ? g->GetComponent<RectTransform>() : nullptr;
}

// On false the outputs are left untouched, and the caller must treat the object as having no
// parent rectangle.
bool RectTransform::ParentFrame(Rect& parentRect, RectSpace& parentSpace) const {
    GameObject* g = gameObject();
    if (!g || !g->parent()) return false;
    auto* p = Of(g->parent());
    if (!p) return false;
    p->Compute(parentRect, parentSpace);
    return true;
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    return AnchorPoint(*this, pr);
}

RectFrame ComputeRectFrame(const RectTransform& t, const RectFrame* parent, const Canvas* selfPlacing,
                           const Vector3& position, const Vector3& lossyScale) {
    // A canvas that places itself supplies both rectangle and space; the transform's own fields
    // play no part.
    if (selfPlacing) return {selfPlacing->rootRect(), selfPlacing->rootSpace()};
    GameObject* g = t.gameObject();
    Vector2 size = t.sizeDelta();
    RectSpace s;
    if (parent) {
        const Rect& pr = parent->rect;
        // sizeDelta is added to the anchors' span: anchors 0 and 1 in a parent 400 wide with
        // sizeDelta -20 give 380. With equal anchors it is the whole size.
        size.x += (t.anchorMax().x - t.anchorMin().x) * pr.width;
        size.y += (t.anchorMax().y - t.anchorMin().y) * pr.height;
        Vector2 pivotInParent = AnchorPoint(t, pr) + t.anchoredPosition();
        const RectSpace& ps = parent->space;
        // Scale multiplies down the tree. This branch reads localScale from g, so a transform
        // passed with a parent frame must be on an object.
        s = {ps.ToWorld(pivotInParent), {ps.scale.x * g->localScale.x, ps.scale.y * g->localScale.y}};
    } else {
        s = {{position.x, position.y}, {lossyScale.x, lossyScale.y}};
    }
    // Shifts the corner so that the pivot is the origin: size 100 x 40 with pivot (0.5, 0.5)
    // starts at (-50, -20).
    return {{-t.pivot().x * size.x, -t.pivot().y * size.y, size.x, size.y}, s};
}

RectFrame ComputeRectFrame(const RectTransform& t, const RectFrame* parent) {
    GameObject* g = t.gameObject();
    if (!g) {
        const Vector2 &pv = t.pivot(), &sd = t.sizeDelta();
        return {{-pv.x * sd.x, -pv.y * sd.y, sd.x, sd.y}, {}};
    }
    // The canvas is tested before the parent, so a nested canvas that places itself ignores its
    // parent's frame. The empty vectors here and below are not read in those branches.
    if (auto* c = SelfPlacingCanvas(g)) return ComputeRectFrame(t, nullptr, c, {}, {});
    if (parent) return ComputeRectFrame(t, parent, nullptr, {}, {});
    return ComputeRectFrame(t, nullptr, nullptr, g->position(), g->lossyScale());
}

Rect WorldRectOf(const RectFrame& f) {
    const Rect& r = f.rect;
    Vector2 a = f.space.ToWorld({r.x, r.y});
    Vector2 b = f.space.ToWorld({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative. A rectangle from 0 to 100 at scale -1 becomes x -100, width 100.
    float x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    float x1 = a.x < b.x ? b.x : a.x, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The rectangle and the space together, walking up the parents once.
void RectTransform::Compute(Rect& r, RectSpace& s) const {
    GameObject* g = gameObject();
    RectFrame parent;
    // Testing for the canvas first also saves climbing parents whose frame would not be used.
    const bool placed = g && !SelfPlacingCanvas(g) && ParentFrame(parent.rect, parent.space);
    const RectFrame f = ComputeRectFrame(*this, placed ? &parent : nullptr);
    r = f.rect;
    s = f.space;
}

Rect RectTransform::rect() const {
    Rect r;
    RectSpace s;
    Compute(r, s);
    return r;
}

RectSpace RectTransform::space() const {
    Rect r;
    RectSpace s;
    Compute(r, s);
    return s;
}

Rect RectTransform::worldRect() const {
    RectFrame f;
    Compute(f.rect, f.space);
    return WorldRectOf(f);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr;
    RectSpace ps;
    // Inverts the size sum in ComputeRectFrame: for size 300 between anchors 0 and 1 in a parent
    // 400 wide, sizeDelta becomes -100.
    bool hasParent = ParentFrame(pr, ps);
    if (axis == 0)
        SetSizeDelta({size - (hasParent ? (anchorMax_.x - anchorMin_.x) * pr.width : 0), sizeDelta_.y});
    else
        SetSizeDelta({sizeDelta_.x, size - (hasParent ? (anchorMax_.y - anchorMin_.y) * pr.height : 0)});
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void RectTransform::SetParent(GameObject* parent, bool worldPositionStays) {
    GameObject* g = gameObject();
    if (!g) return;
    // Must be taken before the object moves, because space() depends on the current parents.
    RectSpace before = space();
    g->SetParent(parent, false);
    if (!worldPositionStays) return;
    Rect pr;
    RectSpace ps;
    if (ParentFrame(pr, ps)) {
        // Solves for the anchored position that puts the pivot back on its old world point.
        // Anchors and sizeDelta stay as they are, so a stretched rectangle takes its size from the
        // new parent.
        SetAnchoredPosition(ps.ToLocal(before.offset) - AnchorReference(pr));
        g->localScale.x = ps.scale.x != 0 ? before.scale.x / ps.scale.x : 0;
        g->localScale.y = ps.scale.y != 0 ? before.scale.y / ps.scale.y : 0;
        // localScale is written directly and SetAnchoredPosition returns early on an equal value,
        // so the change is marked here.
        g->MarkLayoutDirty();
    } else {
        g->setPosition({before.offset.x, before.offset.y, g->position().z});
    }
}

}  // namespace engine
