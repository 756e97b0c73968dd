#pragma once
// The UI's pointer handling: rays cast at a screen point into every canvas, hits front to back
// (higher canvas sorting order first, then later in the hierarchy first), skipping graphics under
// a canvas group that blocks no rays; press, drag, release and click, hover, the wheel over scroll
// areas, and the selected object. Only interactable widgets respond; a non-interactable one still
// stops the ray.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;
class Selectable;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vector2 worldPosition{0, 0};
};

class EventSystem : public Component {
public:
    float dragThreshold = 10;  // screen pixels before a press turns into a drag of a scroll area

    // Fills out (emptied first) with the hits at a screen point, front to back.
    static void RaycastAll(const Scene& scene, Vector2 screen, std::vector<RaycastResult>& out);
    // Whether any UI graphic takes the ray at the point.
    static bool IsPointerOverUI(const Scene& scene, Vector2 screen);
    // Whether any hit's object carries a component of kind T (in hit order; T on the hit object only).
    template <class T>
    static bool IsPointerOver(const Scene& scene, Vector2 screen, std::vector<RaycastResult>& scratch);
    // Whether the front hit belongs to an interactable button (on the hit object or above it).
    static bool IsPointerOverButton(const Scene& scene, Vector2 screen);
    // The first event system of a scene's active objects, or nullptr.
    static EventSystem* Find(const Scene& scene);

    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* g);

    void Update() override;
    // The per-frame step for a pointer: position, whether it is down, and the wheel's steps.
    void ProcessPointer(Vector2 screen, bool down, float wheel);

private:
    Selectable* HandlerAt(Vector2 screen, Vector2& world);
    std::vector<RaycastResult> hits_;
    std::weak_ptr<Component> hover_, press_, drag_, selected_;
    bool wasDown_ = false, dragging_ = false;
    Vector2 pressScreen_{0, 0};
};

template <class T>
bool EventSystem::IsPointerOver(const Scene& scene, Vector2 screen, std::vector<RaycastResult>& scratch) {
    RaycastAll(scene, screen, scratch);
    for (auto& h : scratch)
        if (h.gameObject && h.gameObject->template GetComponent<T>()) return true;
    return false;
}

}  // namespace engine
