/*
 * Fills the detail panels of items and skills from their database entries and holds small helpers
 * for icons, sounds and the click marker. ShowDetail turns the item panel on and sends the item,
 * by its kind, to the weapon or the other half; each half shows itself and hides its counterpart.
 * One view serves many items, so every fill has to overwrite what the last item left, button
 * listeners included. The helpers skip null widgets, so a view may lack some of them.
 */
#include "UI/UIExtender.h"

#include "DataBase/SO_Affix.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Global.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_Details_Skill_View.h"
#include "engine/anim/Tween.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <stdexcept>

namespace Marovane::Runtime {

// Moves the marker down by 20 and back without end, 0.2 seconds each way: from y = 100 to 80 and
// up again. Each call starts another endless tween from the position of that moment, so call it
// once per marker.
void UIExtender::InitWaitClick(engine::GameObject* marker) {
    if (!marker || !engine::Runtime::HasCurrent()) return;
    auto* rect = marker->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The tween has no end and can outlast the marker, so both of its functions test this
    // reference before using it.
    engine::Ref<engine::RectTransform> ref(rect);
    const float y = rect->anchoredPosition().y;
    engine::Runtime::Current()
        .tweens()
        .To([ref, y] { return ref ? ref->anchoredPosition().y : y; },
            [ref](float v) {
                if (ref) ref->SetAnchoredPositionY(v);
            },
            y - 20, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

// The marker is visible exactly while the button accepts clicks.
void UIExtender::SetWaitClick(bool canClose, engine::GameObject* waitClick, engine::Button* close) {
    if (waitClick) waitClick->SetActive(canClose);
    if (close) close->interactable = canClose;
}

void UIExtender::SetSprite(engine::UiImage* image, const std::string& address) {
    if (!image) return;
    // Cleared first, so an empty or unknown address leaves the slot blank instead of showing the
    // previous icon.
    image->sprite = nullptr;
    if (!address.empty() && engine::Runtime::HasCurrent()) {
        auto& rt = engine::Runtime::Current();
        if (rt.assets().Has(address)) image->sprite = rt.graphics().LoadSprite(address);
    }
    // A blank slot draws nothing (an image without a sprite would be a plain white box).
    image->setEnabled(image->sprite != nullptr);
}

void UIExtender::PlaySound(const std::string& audioID) {
    if (Global::AUDIO && !audioID.empty()) Global::AUDIO->PlaySound(audioID);
}

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}
void SetNumber(engine::Text* text, int value) {
    SetText(text, std::to_string(value));
}
void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// Replaces a button's listeners by one that opens the bubble with the text.
void BindBubble(UI_Details_Item_View* view, engine::Button* button, std::string text) {
    if (!button) return;
    // Without this a reused view would gather one listener per item shown, and a click would run
    // them all.
    button->onClick.RemoveAllListeners();
    // The text is copied into the listener, so the item need not outlive the call. The view is
    // held as a plain pointer and must live as long as the listener can fire.
    button->onClick.AddListener([view, text] {
        SetActive(view->物品特殊效果信息, true);
        SetText(view->物品特殊效果描述, text);
        UIExtender::PlaySound(view->soundClick);
    });
}
// The linked type object decides; the bare ID counts only when there is none.
int KindOf(const SO_Item& item) {
    return item.类型 ? int(item.类型->id) : int(item.类型ID);
}
}  // namespace

// A full item stands out: 30 of 30 is wrapped in colour and bold tags, 29 of 30 is plain digits.
std::string UIExtender::DurabilityText(int durability, int maxDurability) {
    const std::string n = std::to_string(durability);
    return durability == maxDurability ? "<#FBE251><b>" + n + "</b></color>" : n;
}

void UIExtender::ShowDetail(UI_Details_Item_View* view, const SO_Item& item, int durability,
                            const std::string& weaponMask, const std::string& itemMask) {
    if (!view) return;
    const std::string text = DurabilityText(durability, item.耐久值);
    // Both halves get the text because the kind has not been looked at yet. The overload called
    // below does not touch these two texts, so calling it directly leaves the durability of the
    // last item in place.
    SetText(view->详细物品耐久值, text);
    SetText(view->非武器耐久值, text);
    ShowDetail(view, item, weaponMask, itemMask);
}

void UIExtender::ShowDetail(UI_Details_Item_View* view, const SO_Item& item, const std::string& weaponMask,
                            const std::string& itemMask) {
    if (!view) return;
    PlaySound(view->soundClick);
    SetActive(view->详细物品信息, true);
    const int kind = KindOf(item);
    // The kinds are told apart by their order in EM_ItemType: 剑 to 治疗法杖 are weapons, 药剂 to 经验宝石
    // are not. A new kind has to be placed inside the right range, or it raises std::out_of_range.
    if (kind >= int(EM_ItemType::剑) && kind <= int(EM_ItemType::治疗法杖))
        ShowWeaponDetail(view, item, weaponMask);
    else if (kind >= int(EM_ItemType::药剂) && kind <= int(EM_ItemType::经验宝石))
        ShowNoneWeaponDetail(view, item, itemMask);
    else
        throw std::out_of_range("item kind " + std::to_string(kind));
}

void UIExtender::ShowWeaponDetail(UI_Details_Item_View* view, const SO_Item& item, const std::string& mask) {
    if (!view) return;
    SetActive(view->武器详细信息, true);
    SetActive(view->非武器详细信息, false);
    SetSprite(view->物品详细信息关闭遮罩, mask);
    SetSprite(view->详细物品图标, item.icon);
    SetText(view->详细物品名称, item.名称);
    SetNumber(view->详细物品行动点, item.行动力消耗);
    SetNumber(view->详细物品攻击力, item.攻击力);
    SetNumber(view->详细物品命中率, item.命中率);
    SetNumber(view->详细物品重量, item.重量);
    SetNumber(view->详细物品必杀率, item.必杀率);
    SetNumber(view->详细物品价格, item.购买价格);
    SetText(view->详细物品范围, std::to_string(item.最小范围) + " ~ " + std::to_string(item.最大范围));
    std::string name;
    int value = 0;
    // The condition is evaluated before either text is built, so name and value are already filled
    // in when they are read. A need of 12 力量 shows as "要求 力量 12".
    SetText(view->详细物品需求属性, GetAttributeNeed(item, name, value)
                                        ? "要求 " + name + " " + std::to_string(value)
                                        : "无使用要求");
    BindBubble(view, view->物品描述按钮, item.道具描述);
    // The slots the weapon has are filled; the rest are blank and do nothing.
    for (size_t slot = 0; slot < UI_Details_Item_View::kAffixSlots; ++slot) {
        const SO_Affix* affix = slot < item.特殊效果.size() ? item.特殊效果[slot].get() : nullptr;
        SetSprite(view->物品特殊效果图标[slot], affix ? affix->icon : std::string());
        if (engine::Button* b = view->物品特殊效果按钮[slot]) {
            // BindBubble is called only for a slot with an affix, so the listeners are removed
            // here for the blank ones too; otherwise such a button would still open the previous
            // weapon's text.
            b->onClick.RemoveAllListeners();
            if (affix) BindBubble(view, b, affix->effectDescription);
        }
    }
}

// Covers the non-weapon kinds only. A kind added to that range of ShowDetail needs a case here as
// well, or showing such an item raises std::out_of_range.
std::string UIExtender::UsageText(int kind) {
    switch (EM_ItemType(kind)) {
        case EM_ItemType::药剂:
            return "仅战场内可用";
        case EM_ItemType::种子:
        case EM_ItemType::技能书:
        case EM_ItemType::经验宝石:
            return "仅整备市集内可用";
        case EM_ItemType::转职纹章:
            return "神殿转职时自动消耗";
        case EM_ItemType::记忆之书:
            return "战场内存档时自动消耗";
        default:
            throw std::out_of_range("item kind " + std::to_string(kind));
    }
}

void UIExtender::ShowNoneWeaponDetail(UI_Details_Item_View* view, const SO_Item& item,
                                      const std::string& mask) {
    if (!view) return;
    SetActive(view->武器详细信息, false);
    SetActive(view->非武器详细信息, true);
    SetSprite(view->物品详细信息关闭遮罩, mask);
    SetSprite(view->非武器图标, item.icon);
    SetText(view->非武器名称, item.名称);
    // Items that are not weapons keep their strength in the same field that holds a weapon's
    // attack.
    SetNumber(view->非武器效力, item.攻击力);
    SetNumber(view->非武器价格, item.购买价格);
    SetText(view->非武器描述, item.非武器描述);
    SetText(view->非武器使用要求, UsageText(KindOf(item)));
    BindBubble(view, view->非武器描述按钮, item.道具描述);
}

// Reports one requirement, the first above 0 in the order of the table, even if the item has
// several: 魔力 8 with 幸运 3 gives "魔力" and 8. When there is none it returns false with an empty name
// and 0, as both outputs are reset first.
bool UIExtender::GetAttributeNeed(const SO_Item& item, std::string& needAttributeName,
                                  int& needAttributeValue) {
    needAttributeName.clear();
    needAttributeValue = 0;
    const RoleAttribute& need = item.要求属性;
    const std::pair<int, const char*> order[] = {
        {need.力量, "力量"},     {need.魔力, "魔力"},     {need.技巧, "技巧"}, {need.敏捷, "敏捷"},
        {need.物理抗性, "物防"}, {need.魔法抗性, "魔抗"}, {need.幸运, "幸运"}, {need.行动点, "AP"}};
    for (const auto& [value, label] : order)
        if (value > 0) {
            needAttributeName = label;
            needAttributeValue = value;
            return true;
        }
    return false;
}

// The awakened state selects the suffix of the name, the mark and the description; the icon is the
// same in both states.
void UIExtender::ShowSkillInfo(bool isAwakened, UI_Details_Skill_View* skillView, const SO_Skill& skill) {
    if (!skillView) return;
    PlaySound(skillView->soundClick);
    SetActive(skillView->人物技能信息, true);
    SetText(skillView->人物技能名称, skill.displayName + (isAwakened ? " (觉醒)" : ""));
    SetSprite(skillView->人物技能图标, skill.iconBig);
    if (skillView->觉醒) skillView->觉醒->setEnabled(isAwakened);
    SetText(skillView->人物技能效果, isAwakened ? skill.awakenedDescription : skill.normalDescription);
}

}  // namespace Marovane::Runtime
