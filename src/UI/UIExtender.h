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

    // The image shows the sprite at the address; an empty or unknown address leaves it without one,
    // and then the image is switched off.
    static void SetSprite(engine::UiImage* image, const std::string& address);
    // Plays a sound of the audio database once; nothing without an ID or an audio feature.
    static void PlaySound(const std::string& audioID);

    // The item detail panel for an item whose durability is `durability`: both durability texts
    // (bold gold at full durability), then the section of its kind. A kind outside 1..12 raises
    // std::out_of_range once the panel is shown. Masks are sprite addresses.
    static void ShowDetail(UI_Details_Item_View* view, const SO_Item& item, int durability,
                           const std::string& weaponMask, const std::string& itemMask);
    static void ShowDetail(UI_Details_Item_View* view, const SO_Item& item, const std::string& weaponMask,
                           const std::string& itemMask);
    static void ShowWeaponDetail(UI_Details_Item_View* view, const SO_Item& item, const std::string& mask);
    static void ShowNoneWeaponDetail(UI_Details_Item_View* view, const SO_Item& item,
                                     const std::string& mask);
    // The item's first attribute requirement above 0 (力量, 魔力, 技巧, 敏捷, 物防, 魔抗, 幸运, AP).
    static bool GetAttributeNeed(const SO_Item& item, std::string& needAttributeName,
                                 int& needAttributeValue);
    // The text of a durability: "<#FBE251><b>N</b></color>" at full durability, else the number.
    static std::string DurabilityText(int durability, int maxDurability);
    // Where an item of a kind that is not a weapon can be used; out_of_range for other kinds.
    static std::string UsageText(int itemKind);
    // Fills and shows the skill detail panel (awakened: the mark, " (觉醒)" and that description).
    static void ShowSkillInfo(bool isAwakened, UI_Details_Skill_View* skillView, const SO_Skill& skill);
};

}  // namespace Marovane::Runtime
