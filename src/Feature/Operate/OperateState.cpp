/*
 * Sends the states' display switches over the message bus and tells which state and unit are
 * current, with fallback answers while a feature is absent.
 */
#include "Feature/Operate/OperateState.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::Operate {

// Compares addresses, so another instance of the same state class does not count as current.
bool OperateState::IsCurrent() const {
    return Global::OPERATE && Global::OPERATE->FSM.CurrentState == this;
}

void SwitchRoleInfo(bool infoPanel, bool statusBtn, bool actionBtn, bool actionMenu) {
    Send(EM_MessageID::SwitchRoleInfoDisplayInMap, infoPanel, statusBtn, actionBtn, actionMenu);
}

void SwitchMenuAndTerrain(bool menu, bool terrain) {
    Send(EM_MessageID::SwitchMenuDisplayInMap, menu);
    Send(EM_MessageID::SwitchTerrainDisplayInMap, terrain);
}

void ResetActionMenuButtonFlag() {
    Send(EM_MessageID::ResetActionMenuButtonFlag);
}

std::shared_ptr<Role> CurrentRole() {
    return Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
}

// Without the role feature this gives Global::MIN, the value State_SelectTerrain stores to clear
// the selection.
int CurrentRoleID() {
    return Global::ROLE ? Global::ROLE->CurrentRoleID : Global::MIN;
}

}  // namespace Marovane::Runtime::Operate
