#pragma once
// A button: click listeners (added one by one, all removed at once) called when a press is released
// over it while it is interactable, and one sprite per state shown on its target graphic.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

class Button : public Selectable {
public:
    UiEvent<> onClick;
    SpriteState spriteState;
    // Template addresses of the state sprites, resolved by whoever loads sprites for templates.
    std::string highlightedSpriteName, pressedSpriteName, selectedSpriteName, disabledSpriteName;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override;

    // Clicks from code go through the same gate as the pointer's.
    void Click();
    void OnPointerClick() override { Click(); }

protected:
    void ApplyState(SelectionState s) override;
};

}  // namespace engine
