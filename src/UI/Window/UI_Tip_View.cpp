/*
 * Binds the tip's widgets by name and switches them between looks by turning parts on and off.
 */
#include "UI/Window/UI_Tip_View.h"

#include <nlohmann/json.hpp>

#include "UI/View/UI_SkillIcon_View.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

void UI_Tip_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
}

void UI_Tip_View::BindWidgets() {
    Bind(关闭, "关闭");
    BindObject(等待点击, "等待点击");
    Bind(图标, "图标");
    Bind(消息文本, "消息文本");
    Bind(描述文本, "描述文本");
    Bind(职业动画, "职业动画");
    Bind(职业图, "职业动画");  // the animation draws on its own object
}

// Every look sets all four parts, so nothing stays on from the previous one. The icon is switched
// as a whole object, the texts and job picture only as components.
void UI_Tip_View::Switch(bool message, bool description, bool icon, bool job) {
    if (消息文本) 消息文本->setEnabled(message);
    if (描述文本) 描述文本->setEnabled(description);
    if (图标 && 图标->gameObject()) 图标->gameObject()->SetActive(icon);
    if (职业图) 职业图->setEnabled(job);
}

}  // namespace Marovane::Runtime
