/*
 * Picks the unit to show on entry, from a forced switch, a clicked unit or the current one, and
 * lets SwitchRole draw it. IsCheck turns true only after a living unit has been drawn. From then
 * on OnState switches touch-down mode off whenever no touch is active; the exit switches it on
 * again and takes down what SwitchRole put up.
 */
#include "Feature/Operate/Select/State_SelectRoleControllable.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/Select/State_SelectTerrain.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"

namespace Marovane::Runtime::Operate {

using Ostrel::Utility::DebugUtil;

namespace {

// Used for the error log only: units 3 and 7 named A and B give "3_A|7_B", and an empty table
// gives an empty string.
template <class Table>
std::string Roster(const Table& table) {
    std::string out;
    for (const auto& [id, unit] : table) {
        if (!out.empty()) out += "|";
        out += std::to_string(unit->ID) + "_" + unit->Name;
    }
    return out;
}

}  // namespace

engine::Task<void> State_SelectRoleControllable::OnEnterAsync() {
    IsCheck = false;
    ResetActionMenuButtonFlag();
    Feature_Operate& op = *Global::OPERATE;
    // The request is used up here, so it serves one entry. A forced switch skips
    // ResetRolePosition, which leaves the current unit where it stands.
    if (op.isForceSwitch) {
        op.isForceSwitch = false;
    } else {
        // Has to run before SetCurrentRoleID, because it works on the current unit: the one being
        // left goes back, not the one just clicked.
        ResetRolePosition();
        if (Global::INPUT && Global::INPUT->IsClickControllableRole) {
            Global::ROLE->SetCurrentRoleID(Global::ROLE->ClickRoleID);
        } else if (auto unit = CurrentRole()) {
            Global::MAP->PrintCursor(unit->CellPosCurrent);
        } else {
            // IsCheck is still false here, so OnState leaves the click mode alone.
            co_return;
        }
    }
    SwitchRole();
}

void State_SelectRoleControllable::SwitchRole() {
    Feature_Role& roles = *Global::ROLE;
    std::shared_ptr<Role> unit = CurrentRole();
    if (!unit) {
        DebugUtil::LogError(
            "错误! 执行角色切换时当前角色为 null ! CurrentRoleID: " + std::to_string(roles.CurrentRoleID) +
                "\nAll Players: " + Roster(roles.Players()) + "\nAll Robots: " + Roster(roles.Robots()),
            DebugUtil::红);
        return;
    }
    // Returns before anything is cleared or drawn, and IsCheck stays false.
    if (unit->IsDead) return;
    Feature_Map& map = *Global::MAP;
    map.ClearRange();
    SwitchRoleInfo(true, true, unit->IsControllable(), false);
    map.PrintMoveRange(unit->Job ? unit->Job->moveStep : 0);
    roles.SetRoleWalking(unit->ID);
    map.SetTerrainInfo(unit->CellPosCurrent);
    Send(EM_MessageID::SwitchTerrainDisplayInMap, true);
    IsCheck = true;
}

void State_SelectRoleControllable::OnState() {
    if (IsCheck && Ostrel::Utility::MobileInputUtil::TouchCount() == 0 && Global::INPUT)
        Global::INPUT->IsDownMode = false;
}

engine::Task<void> State_SelectRoleControllable::OnExitAsync() {
    Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    SwitchRoleInfo(false, false, false, false);
    Global::MAP->ClearRange();
    Global::ROLE->SetRoleIdle(true, Global::ROLE->CurrentRoleID);
    if (Global::INPUT) Global::INPUT->IsDownMode = true;
    co_return;
}

}  // namespace Marovane::Runtime::Operate
