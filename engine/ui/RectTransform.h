#pragma once
// A UI object's placement rectangle: anchors in the parent's rectangle, a pivot, a position of the
// pivot relative to the anchors and a size added to the anchors' span. Rectangles are in the space
// of the canvas's camera (world units), origin lower left, y up; the object's local scale scales
// its rectangle and everything below it around the pivot.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class GameObject;

// A placement without rotation: world = offset + local * scale.
struct RectSpace {
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    Vector2 ToWorld(Vector2 local) const { return {offset.x + local.x * scale.x, offset.y + local.y * scale.y}; }
    Vector2 ToLocal(Vector2 world) const {
        return {scale.x != 0 ? (world.x - offset.x) / scale.x : 0, scale.y != 0 ? (world.y - offset.y) / scale.y : 0};
    }
};

class RectTransform : public Component {
public:
    // The placement's fields. The setters mark the object's canvas for layout (see
    // GameObject::MarkLayoutDirty): the canvas lays out and syncs its tree only after a change.
    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Set(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Set(anchorMin_, min);
        Set(anchorMax_, max);
    }
    void SetPivot(Vector2 v) { Set(pivot_, v); }
    // The anchored position moves the rectangle without changing any size: outside a layout group
    // only the object's subtree is synced again (no layout reads it).
    void SetAnchoredPosition(Vector2 v) {
        if (anchoredPosition_ == v) return;
        anchoredPosition_ = v;
        MarkMoved();
    }
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vector2 v) { Set(sizeDelta_, v); }

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectTransform>(*this); }

    // The rectangle in the object's own space: the pivot at the origin.
    Rect rect() const;
    Vector2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    // The object's own space as seen from the canvas camera's world.
    RectSpace space() const;
    // The rectangle in world units of the canvas's camera.
    Rect worldRect() const;
    // Whether a world point lies in the rectangle.
    bool Contains(Vector2 world) const { return worldRect().Contains(world); }

    // Sets the size along one axis (0: x, 1: y) keeping the anchors (used by layouts and fitters).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Moves the object under a new parent as its last child; with worldPositionStays the pivot stays
    // where it is in the world and the world scale is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // The rect transform of an object, or nullptr.
    static RectTransform* Of(const GameObject* g);

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    void Set(Vector2& field, Vector2 v) {
        if (field.x == v.x && field.y == v.y) return;
        field = v;
        MarkDirty();
    }
    void MarkDirty();
    void MarkMoved();
    // The parent's own rectangle and space, when the parent places this one.
    bool ParentFrame(Rect& parentRect, RectSpace& parentSpace) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Compute(Rect& rect, RectSpace& space) const;
};

}  // namespace engine
