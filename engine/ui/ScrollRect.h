#pragma once
// A scroll area: a content rectangle moved inside a viewport rectangle by dragging and by the
// wheel, kept inside its bounds (content shorter than the viewport stays at its top/left edge).
// Normalised positions run 0 (bottom/left) to 1 (top/right).
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Selectable {
public:
    bool vertical = true;
    bool horizontal = false;
    float scrollSensitivity = 40;  // canvas units per wheel step
    std::string contentName, viewportName;
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // the scroll area itself when none is named
    UiEvent<Vector2> onValueChanged;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override;
    void Awake() override;

    void OnPointerDown(Vector2 world) override;
    void OnDrag(Vector2 world) override;
    // Called by the event system with the wheel's steps (positive: up).
    void OnScroll(float steps);

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float n);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float n);
    // Moves the content by a world offset, then keeps it inside its bounds.
    void MoveContent(Vector2 worldDelta);
    // Keeps the content inside its bounds (after its size changed).
    void ClampContent();

private:
    RectTransform* view() const;
    Vector2 lastPointer_{0, 0};
};

}  // namespace engine
