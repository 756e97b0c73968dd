/*
 * Reads the two sound names and binds the widgets by name; the controller can build its item list
 * only when the prefab, list and pool objects are all found.
 */
#include "UI/Window/UI_Reward_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"

namespace Marovane::Runtime {

void UI_Reward_View::Deserialize(const nlohmann::json& j) {
    soundItemTake = j.value("soundItemTake", std::string());
    soundClick = j.value("soundClick", std::string());
}

void UI_Reward_View::BindWidgets() {
    BindObject(对象池, "对象池");
    BindObject(物品列表, "物品列表");
    Bind(closeButtonInBox, "closeButtonInBox");
    Bind(closeButtonOutBox, "closeButtonOutBox");
    BindObject(等待点击, "等待点击");
    BindObject(物品预制体, "物品预制体");
}

}  // namespace Marovane::Runtime
