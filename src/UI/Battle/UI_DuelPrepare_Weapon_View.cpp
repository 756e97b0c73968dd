/*
 * Looks up the entry's widgets by name and returns the entry to a blank state; Clear tests each
 * widget first, so one that was not bound is skipped.
 */
#include "UI/Battle/UI_DuelPrepare_Weapon_View.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_DuelPrepare_Weapon_View::BindWidgets() {
    Bind(武器图标, "武器图标");
    Bind(武器按钮, "武器按钮");
    BindObject(选中标志, "选中标志");
}

void UI_DuelPrepare_Weapon_View::Clear() {
    if (武器图标) {
        武器图标->sprite = nullptr;
        武器图标->setEnabled(false);
    }
    if (选中标志) 选中标志->SetActive(false);
    if (武器按钮) 武器按钮->onClick.RemoveAllListeners();
}

}  // namespace Marovane::Runtime
