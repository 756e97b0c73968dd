/*
 * Prepares an icon taken from the pool in one call to Show, which needs BindWidgets to have found
 * the widgets first.
 */
#include "UI/View/UI_SkillIcon_View.h"

#include "UI/UIExtender.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_SkillIcon_View::BindWidgets() {
    Bind(边框图标, "边框图标");
    Bind(技能图标, "技能图标");
    Bind(觉醒, "觉醒");
    Bind(技能按钮, "技能按钮");
}

void UI_SkillIcon_View::Show(const std::string& icon, const std::string& border, bool awakened) {
    UIExtender::SetSprite(技能图标, icon);
    UIExtender::SetSprite(边框图标, border);
    if (觉醒) 觉醒->setEnabled(awakened);
    // The previous user's listener may still be attached, so add the new one after Show, not
    // before.
    if (技能按钮) 技能按钮->onClick.RemoveAllListeners();
}

}  // namespace Marovane::Runtime
