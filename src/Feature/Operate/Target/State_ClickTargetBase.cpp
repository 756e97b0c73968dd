/*
 * Hides the menu while a target is being picked and shows the action's range and tip; leaving
 * takes down the tip alone.
 */
#include "Feature/Operate/Target/State_ClickTargetBase.h"

#include "Feature/Feature_Map.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_ClickTargetBase::OnEnterAsync() {
    SetActingRole();
    // The menu's button triggers leave their flag set when they fire, so it is reset on entry.
    ResetActionMenuButtonFlag();
    SwitchRoleInfo(false, false, false, false);
    Send(EM_MessageID::SwitchSelectTipsDisplayInMap, true, action);
    SwitchMenuAndTerrain(false, false);
    Global::MAP->PrintActionRange(action);
    co_return;
}

engine::Task<void> State_ClickTargetBase::OnExitAsync() {
    Send(EM_MessageID::SwitchSelectTipsDisplayInMap, false, Feature_Data::EM_RoleAction::None);
    co_return;
}

}  // namespace Marovane::Runtime::Operate
