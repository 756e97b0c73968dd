/*
 * Works out one look from the interactable flag, the canvas groups and the pointer and selection
 * flags, then hands it to ApplyState only when it differs from the last one applied. The event
 * hooks set a flag and call Refresh; Update calls it too, so changes that arrive without an event
 * are also picked up.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::DeserializeSelectable(const nlohmann::json& j) {
    interactable = j.value("interactable", interactable);
    targetGraphicName = j.value("targetGraphic", targetGraphicName);
}

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the name lookup.
    if (targetGraphic || !gameObject()) return;
    GameObject* g = targetGraphicName.empty() ? gameObject() : gameObject()->FindDeep(targetGraphicName);
    if (g) targetGraphic = g->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Order decides ties: a press dragged off the widget keeps down_ but loses Pressed, falling
    // back to Selected or Normal.
    if (down_ && inside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh() {
    SelectionState s = currentSelectionState();
    // hasApplied_ lets the first Normal through, since applied_ already starts as Normal.
    if (hasApplied_ && s == applied_) return;
    hasApplied_ = true;
    applied_ = s;
    ApplyState(s);
}

// The interactable flag and the canvas groups may change from code at any time.
void Selectable::Update() { Refresh(); }

void Selectable::OnDisable() {
    inside_ = down_ = false;
}

void Selectable::OnPointerEnter() {
    inside_ = true;
    Refresh();
}
void Selectable::OnPointerExit() {
    inside_ = false;
    Refresh();
}
void Selectable::OnPointerDown(Vector2) {
    down_ = true;
    Refresh();
}
void Selectable::OnDrag(Vector2) {}
void Selectable::OnPointerUp() {
    down_ = false;
    Refresh();
}
void Selectable::OnSelect() {
    selected_ = true;
    Refresh();
}
void Selectable::OnDeselect() {
    selected_ = false;
    Refresh();
}

}  // namespace engine
