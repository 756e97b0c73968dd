/*
 * Loads, binds and resets a pooled item entry. The two skin addresses are its authored data and
 * survive both cloning and Clear, which uses them to bring the entry back to its blank look.
 */
#include "UI/View/UI_RoleStatus_Item_View.h"

#include <nlohmann/json.hpp>

#include "UI/UIExtender.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_RoleStatus_Item_View::Deserialize(const nlohmann::json& j) {
    高亮 = j.value("高亮", std::string());
    默认 = j.value("默认", std::string());
}

std::shared_ptr<engine::Component> UI_RoleStatus_Item_View::Clone() const {
    auto copy = std::make_shared<UI_RoleStatus_Item_View>();
    copy->高亮 = 高亮;
    copy->默认 = 默认;
    return copy;
}

void UI_RoleStatus_Item_View::BindWidgets() {
    Bind(物品按钮, "物品按钮");
    Bind(物品图标, "物品图标");
    Bind(物品名称, "物品名称");
    Bind(物品数量, "物品数量");
    Bind(物品按钮图标, "物品按钮图标");
}

void UI_RoleStatus_Item_View::SetButtonSkin(bool isHighLight) {
    UIExtender::SetSprite(物品按钮图标, isHighLight ? 高亮 : 默认);
}

void UI_RoleStatus_Item_View::Clear() {
    // The blank icon uses the address of the normal button skin.
    UIExtender::SetSprite(物品图标, 默认);
    if (物品名称) 物品名称->setText("");
    if (物品数量) {
        物品数量->setText("");
        // Whoever fills the entry with a count must switch this object on again.
        if (物品数量->gameObject()) 物品数量->gameObject()->SetActive(false);
    }
    // Without this a reused entry would still run the click handlers of its previous use.
    if (物品按钮) 物品按钮->onClick.RemoveAllListeners();
    SetButtonSkin(false);
}

}  // namespace Marovane::Runtime
