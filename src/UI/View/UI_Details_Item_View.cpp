/*
 * Loads, copies and binds the item detail panel. Only soundClick is authored data; the widget
 * pointers are filled by name in BindWidgets and stay null until then.
 */
#include "UI/View/UI_Details_Item_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Details_Item_View::Deserialize(const nlohmann::json& j) {
    // A missing key gives an empty string, while a value that is not a string makes the JSON
    // library throw.
    soundClick = j.value("soundClick", std::string());
}

std::shared_ptr<engine::Component> UI_Details_Item_View::Clone() const {
    auto copy = std::make_shared<UI_Details_Item_View>();
    // Widget pointers are left out because they point into the source's own objects; the copy has
    // to bind its own.
    copy->soundClick = soundClick;
    return copy;
}

void UI_Details_Item_View::BindWidgets() {
    Bind(详细物品信息位置, "详细物品信息位置");
    BindObject(详细物品信息, "详细物品信息");
    Bind(物品详细信息关闭, "物品详细信息关闭");
    // The same object name as the line above: the button and its image are both taken from one
    // object.
    Bind(物品详细信息关闭遮罩, "物品详细信息关闭");
    BindObject(武器详细信息, "武器详细信息");
    Bind(详细物品图标, "详细物品图标");
    Bind(详细物品名称, "详细物品名称");
    Bind(详细物品耐久值, "详细物品耐久值");
    Bind(详细物品行动点, "详细物品行动点");
    Bind(详细物品攻击力, "详细物品攻击力");
    Bind(详细物品命中率, "详细物品命中率");
    Bind(详细物品重量, "详细物品重量");
    Bind(详细物品必杀率, "详细物品必杀率");
    Bind(详细物品范围, "详细物品范围");
    Bind(详细物品需求属性, "详细物品需求属性");
    Bind(详细物品价格, "详细物品价格");
    Bind(物品特殊效果描述, "物品特殊效果描述");
    Bind(物品描述按钮, "物品描述按钮");
    Bind(物品特殊效果关闭, "物品特殊效果关闭");
    BindObject(物品特殊效果信息, "物品特殊效果信息");
    for (int i = 0; i < kAffixSlots; ++i) {
        // Object names count from 1 and the arrays from 0: index 0 binds 物品特殊效果1 and index 5 binds
        // 物品特殊效果6.
        const std::string slot = "物品特殊效果" + std::to_string(i + 1);
        Bind(物品特殊效果图标[i], slot);
        Bind(物品特殊效果按钮[i], slot);
    }
    BindObject(非武器详细信息, "非武器详细信息");
    Bind(非武器图标, "非武器图标");
    Bind(非武器名称, "非武器名称");
    Bind(非武器耐久值, "非武器耐久值");
    Bind(非武器效力, "非武器效力");
    Bind(非武器价格, "非武器价格");
    Bind(非武器使用要求, "非武器使用要求");
    Bind(非武器描述, "非武器描述");
    Bind(非武器描述按钮, "非武器描述按钮");
}

}  // namespace Marovane::Runtime
