#pragma once
// Small pieces the map screens share: the three canvas-group looks, texts of numbers, buttons bound
// afresh, a panel moved under one of its anchors, the side a cursor-following panel belongs on, and
// a unit's portrait placed for its flash.
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime::MapLooks {

enum class Look { Shown, Hidden, Tip };
// Shown: alpha 1, interactable, blocks rays; hidden: alpha 0, neither; tip: alpha 1, neither.
void SetLook(engine::CanvasGroup* group, Look look);
void SetActive(engine::GameObject* object, bool active);
void SetText(engine::Text* text, std::string value);
void SetNumber(engine::Text* text, int value);
// The button's earlier listeners removed, then the action bound.
void BindButton(engine::Button* button, std::function<void()> action);
// The panel under the anchor, at anchored position (0, 0).
void PlaceUnder(engine::RectTransform* panel, engine::RectTransform* anchor);

// A panel that follows the map cursor to the side away from it: nothing when it already stands
// right, true when it moves under its left anchor, false under its right one. At the threshold
// counts as the right half (the panel goes left).
std::optional<bool> SideSwitch(bool isLeft, float viewportX, float threshold);
// The map cursor's x as a viewport point of the main camera (0.5 without a camera or map).
float CursorViewportX();

// The portrait at its native size, anchored at (0, half the height of its texture).
void ShowPortrait(engine::UiImage* image, const std::string& address);

}  // namespace Marovane::Runtime::MapLooks
