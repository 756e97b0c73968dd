/*
 * Binds a bonus icon's widgets by object names that the template must match exactly; a widget not
 * found stays null.
 */
#include "UI/Battle/UI_Bonus_Icon_View.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Bonus_Icon_View::BindWidgets() {
    Bind(bonusIcon, "bonusIcon");
    Bind(bonusBorder, "bonusBorder");
    Bind(bonusAwaken, "bonusAwaken");
    Bind(button, "button");
    Bind(bonusNumber, "bonusNumber");
}

}  // namespace Marovane::Runtime
