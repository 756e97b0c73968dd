/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Changes by
 * code or pointer go through Set, which clamps, stores, redraws and then notifies. Pointer
 * positions first become a 0 to 1 fraction along the slider's rectangle.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Deserialize(const nlohmann::json& j) {
    DeserializeSelectable(j);
    min_ = j.value("minValue", min_);
    max_ = j.value("maxValue", max_);
    whole_ = j.value("wholeNumbers", whole_);
    // Must follow the range and whole_, which Clamp reads: with maxValue 10, a value of 7 clamped
    // against the default maximum would become 1.
    value_ = Clamp(j.value("value", value_));
    std::string dir = j.value("direction", std::string("LeftToRight"));
    direction = dir == "RightToLeft"   ? SliderDirection::RightToLeft
                : dir == "BottomToTop" ? SliderDirection::BottomToTop
                : dir == "TopToBottom" ? SliderDirection::TopToBottom
                                       : SliderDirection::LeftToRight;
    fillRectName = j.value("fillRect", std::string());
    handleRectName = j.value("handleRect", std::string());
}

// Copies the names but not the resolved pointers, which belong to the source's objects; the copy
// looks up its own in Awake.
std::shared_ptr<Component> Slider::Clone() const {
    auto s = std::make_shared<Slider>();
    s->interactable = interactable;
    s->targetGraphicName = targetGraphicName;
    s->direction = direction;
    s->fillRectName = fillRectName;
    s->handleRectName = handleRectName;
    s->value_ = value_;
    s->min_ = min_;
    s->max_ = max_;
    s->whole_ = whole_;
    return s;
}

void Slider::Awake() {
    Selectable::Awake();
    if (!gameObject()) return;
    if (!fillRect && !fillRectName.empty())
        if (auto* g = gameObject()->FindDeep(fillRectName)) fillRect = RectTransform::Of(g);
    if (!handleRect && !handleRectName.empty())
        if (auto* g = gameObject()->FindDeep(handleRectName)) handleRect = RectTransform::Of(g);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) v = 0;
    // Accepts bounds in either order, so a slider with min 10 and max 0 still clamps to 0..10.
    float lo = min_ < max_ ? min_ : max_, hi = min_ < max_ ? max_ : min_;
    v = v < lo ? lo : (v > hi ? hi : v);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    // Visuals are redone even for an equal value, because a new minimum or maximum moves the
    // fraction: 5 is 0.5 of 0..10 but 0.25 of 0..20.
    if (c == value_) {
        UpdateVisuals();
        return;
    }
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::setWholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (max_ == min_) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float n) { setValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
    auto place = [&](RectTransform* rt, bool isFill) {
        if (!rt) return;
        Vector2 mn = isFill ? Vector2{0, 0} : rt->anchorMin(), mx = isFill ? Vector2{1, 1} : rt->anchorMax();
        // The fill spans from the starting edge to the value, while the handle's two anchors meet
        // at it. RightToLeft at 0.25 gives a fill of 0.75..1 and a handle at 0.75; across the axis
        // the handle keeps its own anchors.
        float lo = reverse ? 1 - n : 0, hi = reverse ? 1 : n;
        if (!isFill) lo = hi = reverse ? 1 - n : n;
        if (axis == 0) {
            mn.x = lo;
            mx.x = hi;
        } else {
            mn.y = lo;
            mx.y = hi;
        }
        rt->SetAnchorMin(mn);
        rt->SetAnchorMax(mx);
    };
    place(fillRect, true);
    place(handleRect, false);
}

void Slider::SetFromPointer(Vector2 world) {
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    Rect r = rt->worldRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    float t = vertical ? (world.y - r.y) / len : (world.x - r.x) / len;
    // With a rectangle from x 2 and 4 wide, a pointer at 5 gives 0.75, or 0.25 when reversed.
    // Positions beyond the ends are clamped by setNormalizedValue.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::OnPointerDown(Vector2 world) {
    Selectable::OnPointerDown(world);
    if (IsInteractable()) SetFromPointer(world);
}

void Slider::OnDrag(Vector2 world) {
    // The pointer need not be inside, so a drag can run past the ends.
    if (IsInteractable()) SetFromPointer(world);
}

}  // namespace engine
