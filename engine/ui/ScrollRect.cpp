/*
 * Scrolls a content rectangle behind a viewport and reports its position as a fraction. Dragging,
 * the wheel and the normalised setters all end in MoveContent, which moves the content, has
 * ClampContent pull it back within bounds and then raises onValueChanged if it really moved.
 * Deltas are in world units and are divided by the scale of the content's parent before they reach
 * the anchored position. Awake must have turned the configured names into pointers, unless they
 * were set directly; without content nothing moves.
 */
#include "engine/ui/ScrollRect.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::Deserialize(const nlohmann::json& j) {
    DeserializeSelectable(j);
    vertical = j.value("vertical", vertical);
    horizontal = j.value("horizontal", horizontal);
    scrollSensitivity = j.value("scrollSensitivity", scrollSensitivity);
    contentName = j.value("content", contentName);
    viewportName = j.value("viewport", viewportName);
}

std::shared_ptr<Component> ScrollRect::Clone() const {
    // content and viewport are not copied, as they point into the original's tree; the clone's
    // Awake looks them up by name under its own object.
    auto s = std::make_shared<ScrollRect>();
    s->interactable = interactable;
    s->vertical = vertical;
    s->horizontal = horizontal;
    s->scrollSensitivity = scrollSensitivity;
    s->contentName = contentName;
    s->viewportName = viewportName;
    return s;
}

void ScrollRect::Awake() {
    Selectable::Awake();
    if (!gameObject()) return;
    // A pointer that is already set wins over the name. A name that is not found leaves the
    // pointer null.
    if (!content && !contentName.empty())
        if (auto* g = gameObject()->FindDeep(contentName)) content = RectTransform::Of(g);
    if (!viewport && !viewportName.empty())
        if (auto* g = gameObject()->FindDeep(viewportName)) viewport = RectTransform::Of(g);
}

RectTransform* ScrollRect::view() const { return viewport ? viewport : RectTransform::Of(gameObject()); }

void ScrollRect::OnPointerDown(Vector2 world) {
    Selectable::OnPointerDown(world);
    // Starts the drag from this press; otherwise the first OnDrag would jump by the distance from
    // the last drag's end.
    lastPointer_ = world;
}

void ScrollRect::OnDrag(Vector2 world) {
    Vector2 d = world - lastPointer_;
    // Updated even while not interactable, so turning interaction back on during a drag causes no
    // jump.
    lastPointer_ = world;
    if (IsInteractable()) MoveContent(d);
}

void ScrollRect::OnScroll(float steps) {
    if (!IsInteractable()) return;
    // Wheel up shows what lies above: the content moves down.
    Vector2 d = vertical ? Vector2{0, -steps * scrollSensitivity} : Vector2{steps * scrollSensitivity, 0};
    RectTransform* v = view();
    if (v) {
        // Converts canvas units to the world units MoveContent takes: one step up at sensitivity
        // 40 and scale 0.5 moves the content 20 world units down.
        Vector2 s = v->space().scale;
        d = {d.x * s.x, d.y * s.y};
    }
    MoveContent(d);
}

void ScrollRect::MoveContent(Vector2 worldDelta) {
    if (!content || !content->gameObject()) return;
    Vector2 before = content->anchoredPosition();
    RectTransform* parent = RectTransform::Of(content->gameObject()->parent());
    Vector2 s = parent ? parent->space().scale : Vector2{1, 1};
    Vector2 at = before;
    // A switched-off axis drops its part of the delta, which goes for the normalised setters too.
    // The zero test avoids a division by 0.
    if (horizontal && s.x != 0) at.x += worldDelta.x / s.x;
    if (vertical && s.y != 0) at.y += worldDelta.y / s.y;
    content->SetAnchoredPosition(at);
    ClampContent();
    // Compared after clamping, so pushing against an edge raises no event.
    if (!(content->anchoredPosition() == before))
        onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::ClampContent() {
    RectTransform* v = view();
    if (!content || !v || !content->gameObject()) return;
    Rect c = content->worldRect(), r = v->worldRect();
    RectTransform* parent = RectTransform::Of(content->gameObject()->parent());
    Vector2 s = parent ? parent->space().scale : Vector2{1, 1};
    float shiftY = 0, shiftX = 0;
    // Content that fits is held at the top; taller content must cover the view. For a view from 0
    // to 100 and content 300 high, a bottom at -230 leaves the top at 70 and shifts up 30, while a
    // bottom at 10 shifts down 10.
    if (c.height <= r.height)
        shiftY = (r.y + r.height) - (c.y + c.height);
    else if (c.y + c.height < r.y + r.height)
        shiftY = (r.y + r.height) - (c.y + c.height);
    else if (c.y > r.y)
        shiftY = r.y - c.y;
    // The same rule from the left edge. Both axes are clamped whatever vertical and horizontal
    // say.
    if (c.width <= r.width)
        shiftX = r.x - c.x;
    else if (c.x > r.x)
        shiftX = r.x - c.x;
    else if (c.x + c.width < r.x + r.width)
        shiftX = (r.x + r.width) - (c.x + c.width);
    Vector2 at = content->anchoredPosition();
    if (s.y != 0) at.y += shiftY / s.y;
    if (s.x != 0) at.x += shiftX / s.x;
    content->SetAnchoredPosition(at);
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* v = view();
    if (!content || !v) return 0;
    Rect c = content->worldRect(), r = v->worldRect();
    float range = c.height - r.height;
    // Content that fits rests at the top, hence 1; the horizontal counterpart rests at the left
    // and gives 0.
    if (range <= 0) return 1;
    // Content 300 high with its bottom 50 below that of a view 100 high gives 50 / 200 = 0.25.
    return Clamp01((r.y - c.y) / range);
}

void ScrollRect::setVerticalNormalizedPosition(float n) {
    RectTransform* v = view();
    if (!content || !v) return;
    Rect c = content->worldRect(), r = v->worldRect();
    float range = c.height - r.height;
    if (range <= 0) return;
    // The inverse of the getter: 0.25 with a range of 200 puts the content's bottom 50 below the
    // view's. Values outside 0 to 1 are clamped.
    float targetBottom = r.y - Clamp01(n) * range;
    MoveContent({0, targetBottom - c.y});
}

float ScrollRect::horizontalNormalizedPosition() const {
    RectTransform* v = view();
    if (!content || !v) return 0;
    Rect c = content->worldRect(), r = v->worldRect();
    float range = c.width - r.width;
    if (range <= 0) return 0;
    return Clamp01((r.x - c.x) / range);
}

void ScrollRect::setHorizontalNormalizedPosition(float n) {
    RectTransform* v = view();
    if (!content || !v) return;
    Rect c = content->worldRect(), r = v->worldRect();
    float range = c.width - r.width;
    // Content that fits has no range to scroll, so the call does nothing and raises no event.
    if (range <= 0) return;
    float targetLeft = r.x - Clamp01(n) * range;
    MoveContent({targetLeft - c.x, 0});
}

}  // namespace engine
