#pragma once
// The base of the widgets a pointer works: its interactable flag (and-ed with the canvas groups
// above it), its look per state (normal, highlighted, pressed, selected, disabled) on a target
// graphic, and the pointer hooks the event system calls.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic that shows the state: the named object below (or the object itself when empty).
    std::string targetGraphicName;
    Graphic* targetGraphic = nullptr;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Whether the pointer may work it now: enabled, its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }
    bool isSelected() const { return selected_; }

    // Called by the event system (world points are in the canvas camera's units).
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnPointerDown(Vector2 world);
    virtual void OnDrag(Vector2 world);
    virtual void OnPointerUp();
    virtual void OnPointerClick() {}
    virtual void OnSelect();
    virtual void OnDeselect();

protected:
    void DeserializeSelectable(const nlohmann::json& j);
    // Called whenever the state may have changed: shows it on the target graphic.
    virtual void ApplyState(SelectionState) {}
    void Refresh();

private:
    bool inside_ = false, down_ = false, selected_ = false;
    bool hasApplied_ = false;
    SelectionState applied_ = SelectionState::Normal;
};

}  // namespace engine
