/*
 * Binds the three images of a skill mark, each by its own object name.
 */
#include "UI/Battle/UI_DuelPrepare_RoleSkill_View.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_DuelPrepare_RoleSkill_View::BindWidgets() {
    Bind(边框, "边框");
    Bind(技能图标, "技能图标");
    Bind(觉醒, "觉醒");
}

}  // namespace Marovane::Runtime
