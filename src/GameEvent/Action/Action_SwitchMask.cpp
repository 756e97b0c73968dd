/*
 * Reads one flag and passes it to the UI's black panel mask.
 */
#include "GameEvent/Action/Action_SwitchMask.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/UISystem.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_SwitchMask::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_SwitchMask>();
    a->isDisplayMask = r.Flag("isDisplayMask");
    return a;
}
// The record holds a single flag, for which both values are valid.
void SO_Action_SwitchMask::Check(GameEventCheck&) const {}

engine::Task<void> Logic_Action_SwitchMask::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_SwitchMask>(soAction);
    if (!data || !Global::UI || !Global::UI->UI) co_return;
    // Not awaited: the action completes as soon as the switch has been requested.
    Global::UI->UI->SwitchBlackPanelMask(data->isDisplayMask);
}

}  // namespace Marovane::Runtime::GameEvent
