/*
 * Small helpers that set the look, text, handlers and place of map widgets. Those taking a widget
 * do nothing when it is null, so callers can pass unbound ones.
 */
#include "UI/Map/MapLooks.h"

#include "Feature/Feature_Map.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime::MapLooks {

// A look that is neither Hidden nor Shown is fully visible but takes no input and lets clicks
// through.
void SetLook(engine::CanvasGroup* group, Look look) {
    if (!group) return;
    group->alpha = look == Look::Hidden ? 0.0f : 1.0f;
    group->interactable = look == Look::Shown;
    group->blocksRaycasts = look == Look::Shown;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->setText(std::move(value));
}

void SetNumber(engine::Text* text, int value) {
    SetText(text, std::to_string(value));
}

void BindButton(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first, so binding again does not run an action twice per click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void PlaceUnder(engine::RectTransform* panel, engine::RectTransform* anchor) {
    if (!panel || !anchor) return;
    panel->SetParent(anchor->gameObject(), false);
    panel->SetAnchoredPosition({0, 0});
}

// Returns the new side, or no value when nothing changes. With a threshold of 0.4, a left panel at
// x = 0.3 gives false; a right one gives no value.
std::optional<bool> SideSwitch(bool isLeft, float viewportX, float threshold) {
    if (viewportX < threshold) {
        if (isLeft) return false;
    } else if (!isLeft) {
        return true;
    }
    return std::nullopt;
}

float CursorViewportX() {
    if (!Global::MAIN_CAMERA || !Global::MAP) return 0.5f;
    return Global::MAIN_CAMERA->WorldToViewportPoint(Global::MAP->cursorWorldPosition).x;
}

void ShowPortrait(engine::UiImage* image, const std::string& address) {
    if (!image) return;
    UIExtender::SetSprite(image, address);
    if (!image->sprite) return;
    image->setEnabled(true);
    image->SetNativeSize();
    // Raises the picture by half its texture height: 200 gives y = 100.
    const float half = image->sprite->texture ? image->sprite->texture->height() / 2.0f : 0.0f;
    if (auto* rect = engine::RectTransform::Of(image->gameObject())) rect->SetAnchoredPosition({0, half});
}

}  // namespace Marovane::Runtime::MapLooks
