/*
 * Swaps the sprite of a target graphic to match the button's selection state and passes clicks on
 * to the onClick listeners. The sprite names come from JSON, while ApplyState reads the sprites
 * themselves from spriteState.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

namespace engine {

void Button::Deserialize(const nlohmann::json& j) {
    DeserializeSelectable(j);
    highlightedSpriteName = j.value("highlightedSprite", std::string());
    pressedSpriteName = j.value("pressedSprite", std::string());
    selectedSpriteName = j.value("selectedSprite", std::string());
    disabledSpriteName = j.value("disabledSprite", std::string());
}

// A copy made for a list entry keeps the look but none of the original's listeners.
std::shared_ptr<Component> Button::Clone() const {
    // Starts from a new Button and copies chosen fields, so onClick stays empty. The target
    // graphic is carried over by name only, since the pointer would lead to the original's
    // graphic.
    auto b = std::make_shared<Button>();
    b->interactable = interactable;
    b->targetGraphicName = targetGraphicName;
    b->spriteState = spriteState;
    b->highlightedSpriteName = highlightedSpriteName;
    b->pressedSpriteName = pressedSpriteName;
    b->selectedSpriteName = selectedSpriteName;
    b->disabledSpriteName = disabledSpriteName;
    return b;
}

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

// Normal clears the override; a state whose sprite in spriteState is null makes the same call.
// Without a target graphic nothing happens.
void Button::ApplyState(SelectionState s) {
    if (!targetGraphic) return;
    switch (s) {
        case SelectionState::Normal:
            targetGraphic->SetOverrideSprite(nullptr);
            break;
        case SelectionState::Highlighted:
            targetGraphic->SetOverrideSprite(spriteState.highlightedSprite);
            break;
        case SelectionState::Pressed:
            targetGraphic->SetOverrideSprite(spriteState.pressedSprite);
            break;
        case SelectionState::Selected:
            targetGraphic->SetOverrideSprite(spriteState.selectedSprite);
            break;
        case SelectionState::Disabled:
            targetGraphic->SetOverrideSprite(spriteState.disabledSprite);
            break;
    }
}

}  // namespace engine
