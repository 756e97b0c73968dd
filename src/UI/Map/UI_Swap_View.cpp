/*
 * Binds the swap page's widgets, using one routine for both sides because they share the same
 * layout under different root names, and reads three sound keys from JSON, each empty when absent.
 * It also binds and clones the pooled item entry.
 */
#include "UI/Map/UI_Swap_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

// Replaces the base entry's binding instead of extending it, so only these four widgets are looked
// up.
void UI_Swap_Item_View::BindWidgets() {
    Bind(物品按钮, "物品按钮");
    Bind(物品图标, "物品图标");
    Bind(物品名称, "物品名称");
    Bind(物品按钮图标, "物品按钮图标");
}

// The two skins are copied because BindWidgets does not set them; widget pointers are left for the
// copy's own binding.
std::shared_ptr<engine::Component> UI_Swap_Item_View::Clone() const {
    auto copy = std::make_shared<UI_Swap_Item_View>();
    copy->高亮 = 高亮;
    copy->默认 = 默认;
    return copy;
}

void UI_Swap_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    soundClose = j.value("soundClose", std::string());
    soundSwap = j.value("soundSwap", std::string());
}

// With side "左侧" the price text is found at "左侧/物品信息/物品价格".
void UI_Swap_View::BindSide(UI_Swap_View_Data& d, const std::string& side) {
    const std::string at = side + "/";
    BindObject(d.itemList, at + "itemList");
    Bind(d.角色名称, at + "角色名称");
    Bind(d.角色职业, at + "角色职业");
    d.角色武器适应性.assign(kAptitudeSlots, nullptr);
    for (int i = 0; i < kAptitudeSlots; ++i)
        Bind(d.角色武器适应性[i], at + "角色武器适应性/适应性" + std::to_string(i + 1));
    Bind(d.角色立绘, at + "立绘框/角色立绘");
    Bind(d.物品图标, at + "物品信息/物品图标");
    Bind(d.物品名称, at + "物品信息/物品名称");
    Bind(d.物品攻击力, at + "物品信息/物品攻击力");
    Bind(d.物品行动点, at + "物品信息/物品行动点");
    Bind(d.物品耐久值, at + "物品信息/物品耐久值");
    Bind(d.物品使用条件, at + "物品信息/物品使用条件");
    Bind(d.物品价格, at + "物品信息/物品价格");
}

void UI_Swap_View::BindWidgets() {
    Bind(关闭, "关闭");
    BindObject(itemPool, "itemPool");
    BindObject(物品预制体, "物品预制体");
    BindSide(leftView, "左侧");
    BindSide(rightView, "右侧");
}

}  // namespace Marovane::Runtime
