/*
 * Switches the interface from the map to the preparation page. If the level's record lists new
 * items, two tips come up in turn, each waiting for a click. Then the loading bar opens, the
 * preparation panel replaces the current one, and the bar closes after a delay of one second.
 */
#include "GameEvent/Action/Action_EnterPrepare.h"

#include "DataBase/AssetReader.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_EnterPrepare::FromJson(AssetReader&) {
    auto a = std::make_shared<SO_Action_EnterPrepare>();
    return a;
}
void SO_Action_EnterPrepare::Check(GameEventCheck&) const {}

engine::Task<void> Logic_Action_EnterPrepare::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_EnterPrepare>(soAction);
    if (!data || !Global::UI || !Global::UI->UI) co_return;
    auto& windows = Global::UI->UI->Window();
    int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    // Without the data feature the level counts as 0; a level with no record skips the tips.
    auto* record = SO_Level::DB().Find(level);
    if (record && !(*record)->newItems.empty()) {
        auto* tip = windows.Open<UI_Tip_Controller>(std::string("商店新售以下物品"));
        co_await tip->AsyncWaitClick();
        tip = windows.Open<UI_Tip_Controller>(Global::DATA->GetNewSaleItem());
        co_await tip->AsyncWaitClick();
    }
    // The bar must open before the panels change, or the switch would be seen.
    windows.Open<UI_LoadingBar_Controller>();
    Global::UI->UI->Panel().CloseNotReturn();
    Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
    co_await engine::Delay(1.0);
    // The UI may have gone during the delay, so the globals are tested and read afresh.
    if (Global::UI && Global::UI->UI) Global::UI->UI->Window().Close<UI_LoadingBar_Controller>();
}

}  // namespace Marovane::Runtime::GameEvent
