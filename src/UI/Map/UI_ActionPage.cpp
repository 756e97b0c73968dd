#include "UI/Map/UI_ActionPage.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

void UI_ActionPage::OnClickCancel() {
    SetCancel();
    Close();
}

engine::Task<void> UI_ActionPage::Complete() {
    std::shared_ptr<Role> actor = Actor();
    std::shared_ptr<Role> target = Target();
    Close();
    if (!ReportsAfterEnd()) SetOver(true);
    if (target && !target->IsActive && Global::ROLE) Global::ROLE->SetCurrentRoleID(target->ID);
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, true, true, false, false);
    if (actor && Global::ROLE) co_await Global::ROLE->SetRoleEnd(actor->ID);
    if (ReportsAfterEnd()) SetOver(true);
}

}  // namespace Marovane::Runtime
