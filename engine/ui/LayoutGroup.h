#pragma once
// Layouts of the active children of an object: a vertical or horizontal list (LayoutGroup) and a
// grid (GridLayoutGroup), with padding, spacing and the block's alignment; LayoutElement gives a
// child its preferred size or takes it out of the layout. The layouts run when the canvas is
// brought up to date before drawing, or at once through LayoutRebuilder. Whoever changes a
// layout's settings after its object is built calls its object's MarkLayoutDirty(); switching a
// layout or fitter on or off marks by itself.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class RectTransform;

// Marks the component's object for layout.
void MarkOwnLayout(const Component* c);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Upper/middle/lower times left/center/right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutElement : public Component {
public:
    float preferredWidth = -1, preferredHeight = -1;  // -1: not set
    bool ignoreLayout = false;
    void Deserialize(const nlohmann::json& j) override;
    void OnEnable() override { MarkOwnLayout(this); }
    void OnDisable() override { MarkOwnLayout(this); }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LayoutElement>(*this); }
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // The preferred size of the children along both axes (for fitters and outer layouts).
    virtual Vector2 PreferredSize() const = 0;
    // Places the children in the object's current rectangle.
    virtual void Arrange() = 0;
    void OnEnable() override { MarkOwnLayout(this); }
    void OnDisable() override { MarkOwnLayout(this); }

protected:
    void DeserializeGroup(const nlohmann::json& j);
    // The children that take part: active and not ignoring the layout.
    void LayoutChildren(std::vector<RectTransform*>& out) const;
    // Puts a child's rectangle at (x, y) from the parent's top left corner (y downward), sized w x h.
    static void Place(RectTransform* child, const Rect& parentRect, float x, float y, float w, float h);
};

// A vertical (top to bottom) or horizontal (left to right) list.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical(isVertical) {}
    bool vertical;
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    void Deserialize(const nlohmann::json& j) override;
    Vector2 PreferredSize() const override;
    void Arrange() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<VerticalLayoutGroup>(*this); }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<HorizontalLayoutGroup>(*this); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<GridLayoutGroup>(*this); }
    Vector2 PreferredSize() const override;
    void Arrange() override;
    // Columns and rows for a number of children in the current width.
    Vector2Int GridSize(int count) const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own object to the preferred size of its layout (or its own content) along each axis.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Deserialize(const nlohmann::json& j) override;
    void OnEnable() override { MarkOwnLayout(this); }
    void OnDisable() override { MarkOwnLayout(this); }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ContentSizeFitter>(*this); }
};

struct LayoutRebuilder {
    // Runs the layouts and fitters of the object and everything below it, children first.
    static void ForceRebuildLayoutImmediate(GameObject* root);
    // The preferred size of an object: its layout element, its layout group, else its current size.
    static Vector2 PreferredSize(const GameObject* g);
};

}  // namespace engine
