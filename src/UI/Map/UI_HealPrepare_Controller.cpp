#include "UI/Map/UI_HealPrepare_Controller.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_HealPrepare_Controller);

std::shared_ptr<Role> UI_HealPrepare_Controller::Actor() const {
    return Global::ROLE->GetByID(Global::OPERATE->doHealRoleID);
}
std::shared_ptr<Role> UI_HealPrepare_Controller::Target() const {
    return Global::ROLE->GetByID(Global::OPERATE->healTargetRoleID);
}
void UI_HealPrepare_Controller::SetCancel() {
    Global::OPERATE->healCancel = true;
}
void UI_HealPrepare_Controller::SetOver(bool over) {
    Global::OPERATE->healOver = over;
}

}  // namespace Marovane::Runtime
