/*
 * Reads the fill and click sounds and binds the widgets that the experience animation writes to.
 */
#include "UI/Window/UI_Exp_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Exp_View::Deserialize(const nlohmann::json& j) {
    // A missing key gives an empty string, and the controller then skips stopping the fill sound.
    soundExp = j.value("soundExp", std::string());
    soundClick = j.value("soundClick", std::string());
}

void UI_Exp_View::BindWidgets() {
    Bind(头像, "头像");
    Bind(名称, "名称");
    Bind(等级, "等级");
    Bind(原经验值, "原经验值");
    Bind(变动值, "变动值");
    Bind(变动后经验值, "变动后经验值");
    Bind(经验值滑动条, "经验值滑动条");
    Bind(关闭, "关闭");
    BindObject(等待点击, "等待点击");
}

}  // namespace Marovane::Runtime
