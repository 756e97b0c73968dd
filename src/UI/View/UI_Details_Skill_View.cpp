/*
 * Loads, copies and binds the skill detail panel. A clone takes over only soundClick and needs its
 * own BindWidgets call before its widgets can be used.
 */
#include "UI/View/UI_Details_Skill_View.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Details_Skill_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
}

std::shared_ptr<engine::Component> UI_Details_Skill_View::Clone() const {
    auto copy = std::make_shared<UI_Details_Skill_View>();
    copy->soundClick = soundClick;
    return copy;
}

void UI_Details_Skill_View::BindWidgets() {
    Bind(人物技能图标, "人物技能图标");
    // The one field here whose object name differs from its own name.
    Bind(觉醒, "人物技能觉醒");
    Bind(人物技能名称, "人物技能名称");
    Bind(人物技能效果, "人物技能效果");
    BindObject(人物技能信息, "人物技能信息");
    Bind(人物技能关闭, "人物技能关闭");
}

}  // namespace Marovane::Runtime
