/*
 * Binds the entry's three parts by name as whole objects, not as components on them.
 */
#include "UI/Battle/UI_DuelPrepare_Battle_View.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_DuelPrepare_Battle_View::BindWidgets() {
    BindObject(特效列表, "特效列表");
    BindObject(剑临时位置, "剑临时位置");
    BindObject(剑, "剑");
}

}  // namespace Marovane::Runtime
