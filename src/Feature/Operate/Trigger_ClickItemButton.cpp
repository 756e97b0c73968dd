/*
 * Lets an item press through or turns it into a tip, with isOpened linking Handler to the tip's
 * callback.
 */
#include "Feature/Operate/Trigger_ClickItemButton.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateJoins.h"
#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime::Operate {

bool Trigger_ClickItemButton::Handler() {
    Feature_Operate* op = Global::OPERATE;
    if (!op || !op->btnActionMenuItem) return false;
    std::shared_ptr<Role> unit = CurrentRole();
    if (unit && !unit->UsableItems.empty()) return true;
    // The button flag is still set while the tip is up; this stops a second tip.
    if (isOpened) return false;
    isOpened = true;
    op->Pause();
    Joins::OpenTip(NO_ITEM_TIP, [this] { OnTipOK(); });
    return false;
}

void Trigger_ClickItemButton::OnTipOK() {
    isOpened = false;
    // Cleared before Resume, or the next check would open the tip again.
    Global::OPERATE->btnActionMenuItem = false;
    Global::OPERATE->Resume();
}

}  // namespace Marovane::Runtime::Operate
