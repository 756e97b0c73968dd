#include "UI/Map/UI_Awake_Controller.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Awake_Controller);

std::shared_ptr<Role> UI_Awake_Controller::Actor() const {
    return Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
}
std::shared_ptr<Role> UI_Awake_Controller::Target() const {
    return Global::ROLE->GetByID(Global::OPERATE->awakeTargetRoleID);
}
void UI_Awake_Controller::SetCancel() {
    Global::OPERATE->awakeCancel = true;
}
void UI_Awake_Controller::SetOver(bool over) {
    Global::OPERATE->awakeOver = over;
}

}  // namespace Marovane::Runtime
