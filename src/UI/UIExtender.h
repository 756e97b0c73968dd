#pragma once
// Shared operations of the screens: the wait-for-click marker of the windows, sprites and sounds
// by address, the item and skill detail panels and an item's attribute requirement.
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class UiImage;
}  // namespace engine

namespace Marovane::Runtime {

class SO_Item;
class SO_Skill;
class UI_Details_Item_View;
class UI_Details_Skill_View;

class UIExtender {
public:
    // Starts the marker's endless bob: 20 units down in 0.2 s and back, on the unscaled clock, so it
    // also moves while the time scale is 0. Each window calls it once, when it is made.
    static void InitWaitClick(engine::GameObject* marker);
    // The marker shown and the close button enabled exactly when canClose.
    static void SetWaitClick(bool canClose, engine::GameObject* waitClick, engine::Button* close);

    // The image shows the sprite at the address; an empty or unknown address leaves it without one.
    static void SetSprite(engine::UiImage* image, const std::string& address);
    // Plays a sound of the audio database once; nothing without an ID or an audio feature.
    static void PlaySound(const std::string& audioID);
};

}  // namespace Marovane::Runtime
