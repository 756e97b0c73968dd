/*
 * Reads the menu's entries and sound names from JSON and binds its widgets by object name.
 */
#include "UI/Menu/UI_MainMenu_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

void UI_MainMenu_Item_View::BindWidgets() {
    Bind(菜单项文本, "菜单项文本");
    Bind(菜单项按钮, "菜单项按钮");
}

// Runs on the way out of the pool and on the way back, so an idle item keeps no listener that
// points to a controller.
void UI_MainMenu_Item_View::Clear() {
    if (菜单项文本) 菜单项文本->setText("");
    if (菜单项按钮) 菜单项按钮->onClick.RemoveAllListeners();
}

// Starts from an empty list, so reading again replaces the entries instead of adding to them. A
// missing key takes its fallback: an entry without a type becomes 0, NewGame.
void UI_MainMenu_View::Deserialize(const nlohmann::json& j) {
    菜单信息.clear();
    // The kind is kept as authored (also outside the list of kinds): the menu's build refuses it.
    for (const auto& item : j.value("菜单信息", nlohmann::json::array()))
        菜单信息.push_back({item.value("text", std::string()), EM_MainMenuItemType(item.value("type", 0))});
    musicMainMenu = j.value("musicMainMenu", std::string());
    soundClick = j.value("soundClick", std::string());
    soundOpenMenu = j.value("soundOpenMenu", std::string());
}

void UI_MainMenu_View::BindWidgets() {
    BindObject(菜单项预制体, "菜单项预制体");
    BindObject(主菜单列表, "主菜单列表");
    BindObject(对象池, "对象池");
}

}  // namespace Marovane::Runtime
