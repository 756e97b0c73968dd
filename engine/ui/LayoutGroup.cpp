/*
 * Measures and places the children of UI objects in lists and grids, and sizes objects to fit what
 * they hold. A rebuild starts at a root and finishes from the bottom up: RebuildNode handles an
 * object's children, then its fitter, then its group. PreferredSize and Arrange both take their
 * children from LayoutChildren, so measuring and placing agree on who takes part, and Place writes
 * the result into the child's RectTransform. Measuring recurses through
 * LayoutRebuilder::PreferredSize, which lets a nested group report its size to the group around
 * it.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
TextAnchor ReadAnchor(const std::string& s, TextAnchor def) {
    // Must stay in the order of TextAnchor, because the index found is cast straight to the enum.
    // A name that is not in the table gives def.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (s == names[i]) return TextAnchor(i);
    return def;
}
// 0, 0.5 or 1 of the free space along x (column of the anchor) and y (row, from the top).
float AlignX(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
float AlignY(TextAnchor a) { return float(int(a) / 3) * 0.5f; }
FitMode ReadFit(const nlohmann::json& j, const char* key) {
    // A missing key or any other text sets Unconstrained; the fitter's current value is not kept.
    return j.value(key, std::string()) == "PreferredSize" ? FitMode::PreferredSize : FitMode::Unconstrained;
}
}  // namespace

void MarkOwnLayout(const Component* c) {
    if (GameObject* g = c->gameObject()) g->MarkLayoutDirty();
}

void LayoutElement::Deserialize(const nlohmann::json& j) {
    preferredWidth = j.value("preferredWidth", preferredWidth);
    preferredHeight = j.value("preferredHeight", preferredHeight);
    ignoreLayout = j.value("ignoreLayout", ignoreLayout);
}

void LayoutGroup::DeserializeGroup(const nlohmann::json& j) {
    // The array's order is left, right, top, bottom; a shorter array leaves the padding as it was.
    if (auto it = j.find("padding"); it != j.end() && it->is_array() && it->size() >= 4)
        padding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    childAlignment = ReadAnchor(j.value("childAlignment", std::string()), childAlignment);
}

void LayoutGroup::LayoutChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    if (!gameObject()) return;
    for (auto& ch : gameObject()->children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        // An ignored child is neither measured nor placed, so it keeps its own anchors, size and
        // position.
        if (auto* le = ch->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
        if (auto* rt = RectTransform::Of(ch.get())) out.push_back(rt);
    }
}

void LayoutGroup::Place(RectTransform* child, const Rect&, float x, float y, float w, float h) {
    // With both anchors on the parent's top left corner, sizeDelta is the whole size and the
    // parent's own size drops out. The y is negated because anchored positions run upward: x 10, y
    // 20, size 100 x 40 and a centred pivot give (60, -40). The setters skip equal values, so
    // placing a child where it already is marks nothing dirty.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    child->SetAnchoredPosition({x + child->pivot().x * w, -(y + (1 - child->pivot().y) * h)});
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& j) {
    DeserializeGroup(j);
    spacing = j.value("spacing", spacing);
    childControlWidth = j.value("childControlWidth", childControlWidth);
    childControlHeight = j.value("childControlHeight", childControlHeight);
    childForceExpandWidth = j.value("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = j.value("childForceExpandHeight", childForceExpandHeight);
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    float along = 0, across = 0;
    for (auto* k : kids) {
        // The recursive measuring is needed just when the group controls an axis; an uncontrolled
        // axis takes the child's current size below.
        Vector2 p = childControlWidth || childControlHeight ? LayoutRebuilder::PreferredSize(k->gameObject())
                                                             : k->size();
        Vector2 cur = k->size();
        float w = childControlWidth ? p.x : cur.x, h = childControlHeight ? p.y : cur.y;
        along += vertical ? h : w;
        across = std::max(across, vertical ? w : h);
    }
    // Gaps lie between children, one fewer than the children. The test also keeps the unsigned
    // size() - 1 from wrapping when the list is empty.
    if (kids.size() > 1) along += spacing * float(kids.size() - 1);
    if (vertical) return {padding.left + padding.right + across, padding.top + padding.bottom + along};
    return {padding.left + padding.right + along, padding.top + padding.bottom + across};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto* self = RectTransform::Of(gameObject());
    if (!self) return;
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    // Works in the rectangle as it is now, so a fitter on the same object has to resize it first;
    // RebuildNode keeps that order.
    Rect r = self->rect();
    float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
    std::vector<Vector2> sizes;
    float along = 0;
    for (auto* k : kids) {
        Vector2 p = LayoutRebuilder::PreferredSize(k->gameObject());
        Vector2 cur = k->size();
        float w = childControlWidth ? p.x : cur.x, h = childControlHeight ? p.y : cur.y;
        // Force expand stretches the child across the list and overrides the measured or current
        // size on that axis.
        if (vertical && childForceExpandWidth) w = innerW;
        if (!vertical && childForceExpandHeight) h = innerH;
        sizes.push_back({w, h});
        along += vertical ? h : w;
    }
    if (kids.size() > 1) along += spacing * float(kids.size() - 1);
    float free = (vertical ? innerH : innerW) - along;
    // Children that overflow start at the padding whatever the alignment. With 60 units free,
    // MiddleLeft starts a vertical list 30 down.
    float pos = (free > 0 ? free : 0) * (vertical ? AlignY(childAlignment) : AlignX(childAlignment));
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 s = sizes[i];
        if (vertical) {
            // The free space across is not held at 0: a centred child 140 wide in an inner width
            // of 100 begins 20 left of the padding edge.
            float x = padding.left + (innerW - s.x) * AlignX(childAlignment);
            Place(kids[i], r, x, padding.top + pos, s.x, s.y);
            pos += s.y + spacing;
        } else {
            float y = padding.top + (innerH - s.y) * AlignY(childAlignment);
            Place(kids[i], r, padding.left + pos, y, s.x, s.y);
            pos += s.x + spacing;
        }
    }
}

void GridLayoutGroup::Deserialize(const nlohmann::json& j) {
    DeserializeGroup(j);
    if (auto it = j.find("cellSize"); it != j.end() && it->is_array() && it->size() >= 2)
        cellSize = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = j.find("spacing"); it != j.end() && it->is_array() && it->size() >= 2)
        spacing = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    std::string c = j.value("constraint", std::string());
    // A missing or unknown constraint sets Flexible, unlike the fields that keep their value when
    // the key is absent.
    constraint = c == "FixedColumnCount" ? GridConstraint::FixedColumnCount
                 : c == "FixedRowCount"  ? GridConstraint::FixedRowCount
                                         : GridConstraint::Flexible;
    // At least 1, since GridSize divides by the count.
    constraintCount = std::max(1, j.value("constraintCount", constraintCount));
}

Vector2Int GridLayoutGroup::GridSize(int count) const {
    if (count <= 0) return {0, 0};
    int cols = 1;
    int n = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = n;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 5 children in 2 rows need 3 columns.
        cols = (count + n - 1) / n;
    } else {
        auto* self = RectTransform::Of(gameObject());
        float w = self ? self->rect().width - padding.left - padding.right : 0;
        float step = cellSize.x + spacing.x;
        // n cells take n * cell + (n - 1) * spacing, so adding one spacing to the width makes it
        // divide evenly by the step. Width 320 with cells of 100 and spacing 10 gives 330 / 110 =
        // 3 columns.
        cols = step > 0 ? int(std::floor((w + spacing.x) / step)) : 1;
        cols = std::max(1, cols);
    }
    // No more columns than children, so the block has no empty columns to upset its alignment.
    // Rows round up, and cols is at least 1 here.
    cols = std::min(cols, count);
    return {cols, (count + cols - 1) / cols};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    Vector2Int g = GridSize(int(kids.size()));
    // The max keeps an empty grid, 0 x 0, at just its padding rather than one spacing less.
    float w = padding.left + padding.right + g.x * cellSize.x + std::max(0, g.x - 1) * spacing.x;
    float h = padding.top + padding.bottom + g.y * cellSize.y + std::max(0, g.y - 1) * spacing.y;
    return {w, h};
}

void GridLayoutGroup::Arrange() {
    auto* self = RectTransform::Of(gameObject());
    if (!self) return;
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    Rect r = self->rect();
    Vector2Int g = GridSize(int(kids.size()));
    float blockW = g.x * cellSize.x + std::max(0, g.x - 1) * spacing.x;
    float blockH = g.y * cellSize.y + std::max(0, g.y - 1) * spacing.y;
    // The block is aligned as a whole, and one larger than the inner area starts at the padding
    // instead of at a negative offset. A last row that is not full stays at the block's left.
    float x0 = padding.left + std::max(0.0f, r.width - padding.left - padding.right - blockW) * AlignX(childAlignment);
    float y0 = padding.top + std::max(0.0f, r.height - padding.top - padding.bottom - blockH) * AlignY(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1, counting from 0.
        int col = g.x > 0 ? int(i) % g.x : 0, row = g.x > 0 ? int(i) / g.x : 0;
        Place(kids[i], r, x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x,
              cellSize.y);
    }
}

void ContentSizeFitter::Deserialize(const nlohmann::json& j) {
    horizontalFit = ReadFit(j, "horizontalFit");
    verticalFit = ReadFit(j, "verticalFit");
}

Vector2 LayoutRebuilder::PreferredSize(const GameObject* g) {
    // Later sources override earlier ones: the current size, then the group, then the layout
    // element axis by axis. A group size of (200, 80) with just preferredHeight 30 set gives (200,
    // 30). g must not be null.
    auto* rt = RectTransform::Of(g);
    Vector2 s = rt ? rt->size() : Vector2{0, 0};
    if (auto* group = g->GetComponent<LayoutGroup>()) s = group->PreferredSize();
    if (auto* le = g->GetComponent<LayoutElement>()) {
        // Negative means unset, so 0 is a real preferred size.
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

namespace {
void RebuildNode(GameObject* g) {
    // Children come first because this object's fitter and group may read sizes that the
    // children's own fitters set.
    for (auto& ch : g->children())
        if (ch->activeSelf() && !ch->destroyed()) RebuildNode(ch.get());
    auto* group = g->GetComponent<LayoutGroup>();
    auto* fitter = g->GetComponent<ContentSizeFitter>();
    auto* rt = RectTransform::Of(g);
    // The fitter runs before the group, so that Arrange aligns the children in the fitted
    // rectangle and not in the old one.
    if (fitter && rt && fitter->enabled()) {
        Vector2 p = LayoutRebuilder::PreferredSize(g);
        if (fitter->horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, p.x);
        if (fitter->verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, p.y);
    }
    if (group && group->enabled()) group->Arrange();
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject* root) {
    if (root) RebuildNode(root);
}

}  // namespace engine
