/*
 * Binds the widgets of the market's two pooled entry types, switches their looks and clears
 * leftovers from an entry's last use.
 */
#include "UI/Camp/UI_Market_Views.h"

#include <nlohmann/json.hpp>

#include "UI/UIExtender.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Market_Item_View::Deserialize(const nlohmann::json& j) {
    高亮 = j.value("高亮", std::string());
    默认 = j.value("默认", std::string());
}

// Only the two skins are copied; the widget pointers start null in the copy until its own
// BindWidgets runs.
std::shared_ptr<engine::Component> UI_Market_Item_View::Clone() const {
    auto copy = std::make_shared<UI_Market_Item_View>();
    copy->高亮 = 高亮;
    copy->默认 = 默认;
    return copy;
}

void UI_Market_Item_View::BindWidgets() {
    // The button's image and the button itself are two components looked up under one object name.
    Bind(物品按钮图标, "物品按钮");
    Bind(物品图标, "物品图标");
    Bind(物品名称, "物品名称");
    Bind(物品按钮, "物品按钮");
    Bind(使用道具按钮, "使用道具按钮");
    Bind(修理武器按钮, "修理武器按钮");
    Bind(售卖武器按钮, "售卖武器按钮");
    Bind(存到仓库按钮, "存到仓库按钮");
}

void UI_Market_Item_View::SetButtonHighLight(bool isHighLight) {
    UIExtender::SetSprite(物品按钮图标, isHighLight ? 高亮 : 默认);
}

void UI_Market_Item_View::Show(engine::Button* button, bool shown) {
    if (button && button->gameObject()) button->gameObject()->SetActive(shown);
}

// A reused entry would otherwise show its previous item until it is filled again.
void UI_Market_Item_View::OnGetFromPool() {
    UIExtender::SetSprite(物品图标, 默认);
    if (物品名称) 物品名称->setText("");
}

std::shared_ptr<engine::Component> UI_Market_Role_View::Clone() const {
    return std::make_shared<UI_Market_Role_View>();
}

void UI_Market_Role_View::BindWidgets() {
    BindObject(选中标识, "选中标识");
    Bind(头像, "头像");
    Bind(职业图, "职业图");
    // Object names count from 1: index 0 binds "武器适应性1" and index 3 binds "武器适应性4".
    for (size_t i = 0; i < 武器适应性.size(); ++i) Bind(武器适应性[i], "武器适应性" + std::to_string(i + 1));
    Bind(角色选中按钮, "角色选中按钮");
    Bind(洗点按钮, "洗点按钮");
    Bind(修理按钮, "修理按钮");
}

void UI_Market_Role_View::OnGetFromPool() {
    if (选中标识) 选中标识->SetActive(false);
}

}  // namespace Marovane::Runtime
