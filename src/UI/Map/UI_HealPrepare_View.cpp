/*
 * Fills the heal page's sound names from JSON and binds its widget pointers by the names given
 * here.
 */
#include "UI/Map/UI_HealPrepare_View.h"

#include <nlohmann/json.hpp>

#include "UI/View/UI_Details_Item_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_HealPrepare_View::Deserialize(const nlohmann::json& j) {
    // A missing key leaves an empty name; a value that is not a string makes nlohmann::json throw.
    soundCancel = j.value("soundCancel", std::string());
    soundClick = j.value("soundClick", std::string());
    soundDetailClose = j.value("soundDetailClose", std::string());
}

void UI_HealPrepare_View::BindWidgets() {
    Bind(itemDetails, "itemDetails");
    BindObject(对象池, "对象池");
    BindObject(物品列表, "物品列表");
    Bind(关闭, "关闭");
    Bind(确定, "确定");
    Bind(立绘, "立绘");
    BindObject(菜单, "菜单");
    BindObject(详细信息, "详细信息");
    BindObject(mask, "mask");
    BindObject(物品预制体, "物品预制体");
}

}  // namespace Marovane::Runtime
