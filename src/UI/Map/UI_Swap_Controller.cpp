#include "UI/Map/UI_Swap_Controller.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Swap_Controller);

std::shared_ptr<Role> UI_Swap_Controller::Actor() const {
    return Global::ROLE->GetByID(Global::OPERATE->doSwapRoleID);
}
void UI_Swap_Controller::SetCancel() {
    Global::OPERATE->swapCancel = true;
    Global::OPERATE->swapOver = false;
}
void UI_Swap_Controller::SetOver(bool over) {
    Global::OPERATE->swapOver = over;
    Global::OPERATE->swapCancel = false;
}

}  // namespace Marovane::Runtime
