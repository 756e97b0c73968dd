/*
 * Swaps the range for a cursor on the current unit, then leaves the info panel and action menu as
 * the unit display, without its two buttons.
 */
#include "Feature/Operate/Select/State_WaitSelectMenu.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Map.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_WaitSelectMenu::OnEnterAsync() {
    Global::MAP->ClearRange();
    if (auto unit = CurrentRole()) Global::MAP->PrintCursor(unit->CellPosCurrent);
    ResetActionMenuButtonFlag();
    SwitchMenuAndTerrain(false, false);
    SwitchRoleInfo(true, false, false, true);
    co_return;
}

}  // namespace Marovane::Runtime::Operate
