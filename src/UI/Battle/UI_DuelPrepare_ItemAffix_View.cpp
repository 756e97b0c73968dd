/*
 * Finds the mark's one image by its object name, 特效图标.
 */
#include "UI/Battle/UI_DuelPrepare_ItemAffix_View.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_DuelPrepare_ItemAffix_View::BindWidgets() {
    Bind(特效图标, "特效图标");
}

}  // namespace Marovane::Runtime
