/*
 * Clears the selection on entry and keeps the map menu and terrain panel up until exit.
 * ResetRolePosition, which both unit selections call, undoes a walk that was not confirmed.
 */
#include "Feature/Operate/Select/State_SelectTerrain.h"

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "UI/View/UI_Role_View.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_SelectTerrain::OnEnterAsync() {
    Global::ROLE->SetAwakeEllie();
    Global::MAP->ClearRange();
    Global::ROLE->SetCurrentRoleID(Global::MIN);
    SwitchRoleInfo(false, false, false, false);
    Send(EM_MessageID::SwitchSelectTipsDisplayInMap, false, Feature_Data::EM_RoleAction::None);
    SwitchMenuAndTerrain(true, true);
    co_return;
}

engine::Task<void> State_SelectTerrain::OnExitAsync() {
    SwitchMenuAndTerrain(false, false);
    co_return;
}

void ResetRolePosition() {
    if (!Global::ROLE || Global::ROLE->CurrentRoleID < 0) return;
    std::shared_ptr<Role> unit = CurrentRole();
    // An inactive unit is left where it stands, so its move can no longer be taken back.
    if (!unit || unit->IsDead || !unit->IsActive || unit->CellPosCurrent == unit->CellPosOnTurnBegin) return;
    // The view is optional: without one, the unit's data is still put back.
    if (UI_Role_View* view = unit->ViewRoot.get(); view && view->roleTransform)
        Global::MAP->SetRolePosition(view->roleTransform, unit->CellPosOnTurnBegin);
    unit->HadMoveCellCount = 0;
    unit->HadUseMoveCost = 0;
    unit->CellPosCurrent = unit->CellPosOnTurnBegin;
    // Runs last, because the corrections must belong to the cell just restored.
    unit->UpdateTerrainAttribute();
}

}  // namespace Marovane::Runtime::Operate
