/*
 * Turns one pointer sample per frame into hover, press, drag, release, click, wheel and selection
 * calls on widgets. A raycast walks the scene into a flat list of graphics, orders it front to
 * back and keeps those under the point. The nearest selectable at or above the front hit becomes
 * the handler. ProcessPointer compares that handler and the button state with what the previous
 * frame left behind. Widgets are remembered through weak pointers, so one destroyed between frames
 * simply drops out.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// One raycast target as the walk found it, with its rectangle already worked out, so sorting and
// hit testing need no further look at the tree.
struct Candidate {
    Graphic* graphic;
    Canvas* canvas;
    int order;
    bool placed;  // the graphic's object has a rect transform
    Rect world;   // and this world rectangle
};

// Walks the tree once, working out each object's rectangle from its parent's on the way down
// instead of climbing the parents again for every graphic.
void Collect(GameObject* g, Canvas* canvas, bool blocks, const RectFrame* parentFrame,
             std::vector<Candidate>& out) {
    if (!g->activeSelf() || g->destroyed()) return;
    // The outermost enabled canvas wins: a canvas nested below it does not replace it, so its
    // graphics sort and convert points with the outer one.
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled() && !canvas) canvas = c;
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
        // The order matters: ignoring the parents first restores blocking, then the group's own
        // setting may switch it off again, for this object and those below.
        if (cg->ignoreParentGroups) blocks = true;
        if (!cg->blocksRaycasts) blocks = false;
    }
    RectFrame frame;
    auto* rt = g->GetComponent<RectTransform>();
    if (rt) frame = ComputeRectFrame(*rt, parentFrame);
    if (canvas && blocks) {
        // The object remembers its graphics: no cast per component and raycast.
        static thread_local std::vector<Graphic*> graphics;
        // The buffer is shared by all levels of the recursion, which is safe to do because the
        // children are visited only after the loop over it has ended.
        graphics.clear();
        g->GetComponents(graphics);
        const Rect world = rt ? WorldRectOf(frame) : Rect{};
        for (auto* gr : graphics)
            if (gr->enabled() && gr->raycastTarget)
                out.push_back({gr, canvas, canvas->sortingOrder, rt != nullptr, world});
    }
    // Below an object without a rect transform the children get no parent frame, even if a higher
    // ancestor has one.
    for (auto& ch : g->children()) Collect(ch.get(), canvas, blocks, rt ? &frame : nullptr, out);
}

// Starts at the object itself, so its own component is preferred to a parent's.
template <class T>
T* InParents(GameObject* g) {
    for (; g; g = g->parent())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}
}  // namespace

void EventSystem::RaycastAll(const Scene& scene, Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    static thread_local std::vector<Candidate> candidates;
    candidates.clear();
    for (auto& r : scene.roots()) Collect(r.get(), nullptr, true, nullptr, candidates);
    // The higher sorting order first, then the later collected: reversed, the candidates are latest
    // first already, and a stable sort on the order alone, skipped when they are in order, keeps
    // that within each order.
    std::reverse(candidates.begin(), candidates.end());
    // With A (order 0), B (order 5) and C (order 0) collected in that turn, the reversal gives C,
    // B, A and the stable sort B, C, A.
    auto higherOrder = [](const Candidate& a, const Candidate& b) { return a.order > b.order; };
    if (!std::is_sorted(candidates.begin(), candidates.end(), higherOrder))
        std::stable_sort(candidates.begin(), candidates.end(), higherOrder);
    // The point in each canvas, worked out once per run of candidates on the same canvas.
    Canvas* canvas = nullptr;
    bool inViewport = false;
    Vector2 world;
    for (auto& c : candidates) {
        // Collected candidates have a canvas, so the null start value makes the first one compute
        // the point.
        if (c.canvas != canvas) {
            canvas = c.canvas;
            inViewport = canvas->InViewport(screen);
            if (inViewport) world = canvas->ScreenToWorld(screen);
        }
        if (!inViewport) continue;
        if (!c.placed || !c.world.Contains(world)) continue;
        // Asked last, since HitTest expects a point already inside the rectangle.
        if (!c.graphic->HitTest(world)) continue;
        out.push_back({c.graphic->gameObject(), c.graphic, c.canvas, world});
    }
}

bool EventSystem::IsPointerOverUI(const Scene& scene, Vector2 screen) {
    static thread_local std::vector<RaycastResult> hits;
    RaycastAll(scene, screen, hits);
    return !hits.empty();
}

bool EventSystem::IsPointerOverButton(const Scene& scene, Vector2 screen) {
    static thread_local std::vector<RaycastResult> hits;
    RaycastAll(scene, screen, hits);
    if (hits.empty()) return false;
    // Only the front hit counts: a graphic lying over a button hides it from this test.
    auto* b = InParents<Button>(hits.front().gameObject);
    return b && b->IsInteractable();
}

EventSystem* EventSystem::Find(const Scene& scene) {
    for (auto& r : scene.roots()) {
        if (!r->activeSelf() || r->destroyed()) continue;
        if (auto* e = r->GetComponentInChildren<EventSystem>()) return e;
    }
    return nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    auto s = selected_.lock();
    // A selected object already marked destroyed reads as no selection.
    return s && s->gameObject() && !s->gameObject()->destroyed() ? s->gameObject() : nullptr;
}

// Passing null, or an object without a Selectable, clears the selection; choosing the selected
// widget again sends no calls. OnDeselect runs while the old selection is still stored, OnSelect
// once the new one is.
void EventSystem::SetSelectedGameObject(GameObject* g) {
    auto* next = g ? g->GetComponent<Selectable>() : nullptr;
    auto prev = std::dynamic_pointer_cast<Selectable>(selected_.lock());
    if (prev.get() == next) return;
    if (prev) prev->OnDeselect();
    selected_.reset();
    if (next) {
        selected_ = next->weak_from_this();
        next->OnSelect();
    }
}

// Writes world only when something was hit. It also refreshes hits_, which ProcessPointer reads
// afterwards for scroll areas.
Selectable* EventSystem::HandlerAt(Vector2 screen, Vector2& world) {
    if (!gameObject() || !gameObject()->scene()) return nullptr;
    RaycastAll(*gameObject()->scene(), screen, hits_);
    if (hits_.empty()) return nullptr;
    world = hits_.front().worldPosition;
    return InParents<Selectable>(hits_.front().gameObject);
}

void EventSystem::Update() {
    if (!Runtime::HasCurrent()) return;
    Input& in = Runtime::Current().input();
    Vector2 pos = in.mousePosition();
    bool down = in.GetMouseButton(0);
    if (in.touchCount() > 0) {
        const Touch& t = in.GetTouch(0);
        pos = t.position;
        // An ended or cancelled touch counts as up, so its release is handled at the touch's last
        // position.
        down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
    ProcessPointer(pos, down, in.mouseScrollDelta());
}

// Must see each change of down, since press and release are found by comparing it with wasDown_.
// Hover is settled first, then the wheel, then the button.
void EventSystem::ProcessPointer(Vector2 screen, bool down, float wheel) {
    Vector2 world;
    Selectable* under = HandlerAt(screen, world);
    auto hover = std::dynamic_pointer_cast<Selectable>(hover_.lock());
    if (hover.get() != under) {
        if (hover) hover->OnPointerExit();
        hover_.reset();
        if (under) {
            hover_ = under->weak_from_this();
            under->OnPointerEnter();
        }
    }
    if (wheel != 0 && !hits_.empty())
        if (auto* sr = InParents<ScrollRect>(hits_.front().gameObject)) sr->OnScroll(wheel);

    // A new press discards whatever the last one left. Pressing empty space or a non-interactable
    // widget clears the selection.
    if (down && !wasDown_) {
        pressScreen_ = screen;
        dragging_ = false;
        press_.reset();
        drag_.reset();
        if (under && under->IsInteractable()) {
            press_ = under->weak_from_this();
            under->OnPointerDown(world);
            SetSelectedGameObject(under->gameObject());
        } else {
            SetSelectedGameObject(nullptr);
        }
        // A press on a widget inside a scroll area may turn into a drag of that area.
        if (!hits_.empty())
            if (auto* sr = InParents<ScrollRect>(hits_.front().gameObject);
                sr && sr != under && sr->IsInteractable())
                drag_ = sr->weak_from_this();
    } else if (down && wasDown_) {
        auto press = std::dynamic_pointer_cast<Selectable>(press_.lock());
        auto drag = std::dynamic_pointer_cast<Selectable>(drag_.lock());
        Vector2 d = screen - pressScreen_;
        // With the default threshold of 10, a press at (100, 100) moved to (106, 108) has
        // travelled exactly 10 pixels and starts the drag.
        if (!dragging_ && drag && d.Magnitude() >= dragThreshold) {
            dragging_ = true;
            // The scroll area takes the pointer over: the pressed widget is released without a click.
            if (press) press->OnPointerUp();
            // Forgetting the widget here is what keeps the later release from clicking it.
            press_.reset();
            press.reset();
            Canvas* c = drag->gameObject()->GetComponentInParent<Canvas>();
            // The area is pressed at the original point, and the OnDrag below then brings it to
            // the current one in the same frame.
            if (c) drag->OnPointerDown(c->ScreenToWorld(pressScreen_));
        }
        // A scroll area pressed directly sits in press_, so it is dragged at once, without the
        // threshold.
        Selectable* target = dragging_ ? drag.get() : press.get();
        if (target) {
            Canvas* c = target->gameObject() ? target->gameObject()->GetComponentInParent<Canvas>() : nullptr;
            if (c) target->OnDrag(c->ScreenToWorld(screen));
        }
    } else if (!down && wasDown_) {
        auto press = std::dynamic_pointer_cast<Selectable>(press_.lock());
        auto drag = std::dynamic_pointer_cast<Selectable>(drag_.lock());
        if (dragging_ && drag) drag->OnPointerUp();
        if (press) {
            press->OnPointerUp();
            // A click needs the release over the widget that was pressed, and that widget still
            // interactable after its OnPointerUp.
            if (press.get() == under && press->IsInteractable()) press->OnPointerClick();
        }
        press_.reset();
        drag_.reset();
        dragging_ = false;
    }
    wasDown_ = down;
}

}  // namespace engine
