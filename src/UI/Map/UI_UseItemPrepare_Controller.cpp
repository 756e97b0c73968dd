#include "UI/Map/UI_UseItemPrepare_Controller.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_UseItemPrepare_Controller);

std::shared_ptr<Role> UI_UseItemPrepare_Controller::Actor() const {
    return Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
}
void UI_UseItemPrepare_Controller::SetCancel() {
    Global::OPERATE->useItemCancel = true;
}
void UI_UseItemPrepare_Controller::SetOver(bool over) {
    Global::OPERATE->useItemOver = over;
}

}  // namespace Marovane::Runtime
