/*
 * Shows a clicked unit, or else settles what the current unit's condition calls for. A dead unit
 * leaves just the cursor on its cell, a controllable one is passed on through ForceTrigger, and
 * another is drawn by SwitchRole. A forced switch goes directly to SwitchRole, without the
 * position reset. With neither a click nor a current unit, nothing is drawn.
 */
#include "Feature/Operate/Select/State_SelectRoleUncontrollable.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/Select/State_SelectTerrain.h"
#include "Feature/Operate/Trigger_Clicks.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_SelectRoleUncontrollable::OnEnterAsync() {
    ResetActionMenuButtonFlag();
    Feature_Operate& op = *Global::OPERATE;
    if (op.isForceSwitch) {
        op.isForceSwitch = false;
        SwitchRole();
        co_return;
    }
    // Comes before the new ID is stored, since it moves back the unit that is current at this
    // moment.
    ResetRolePosition();
    if (Global::INPUT && Global::INPUT->IsClickUnControllableRole) {
        Global::ROLE->SetCurrentRoleID(Global::ROLE->ClickRoleID);
        SwitchRole();
    } else if (auto unit = CurrentRole()) {
        if (unit->IsDead) {
            Global::MAP->ClearRange();
            SwitchRoleInfo(false, false, false, false);
            Global::MAP->PrintCursor(unit->CellPosCurrent);
        } else if (unit->IsControllable()) {
            Global::MAP->ClearRange();
            // Only the old range is cleared here; the controllable selection draws its own.
            Trigger_SelectRoleControllable::ForceTrigger();
        } else {
            SwitchRole();
        }
    }
}

void State_SelectRoleUncontrollable::SwitchRole() {
    std::shared_ptr<Role> unit = CurrentRole();
    if (!unit) return;
    Feature_Map& map = *Global::MAP;
    map.ClearRange();
    SwitchRoleInfo(true, true, unit->IsControllable(), false);
    // An inactive unit gets no move range, but its cursor, info and terrain still show.
    if (unit->IsActive) map.PrintMoveRange(unit->Job ? unit->Job->moveStep : 0);
    map.PrintCursor(unit->CellPosCurrent);
    map.SetTerrainInfo(unit->CellPosCurrent);
    Send(EM_MessageID::SwitchTerrainDisplayInMap, true);
}

engine::Task<void> State_SelectRoleUncontrollable::OnExitAsync() {
    Global::MAP->ClearRange();
    Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    SwitchRoleInfo(false, false, false, false);
    co_return;
}

}  // namespace Marovane::Runtime::Operate
