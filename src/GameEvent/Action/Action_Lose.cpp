/*
 * Plays out a defeat: the awake state is reset, the banner runs to its end, then the game is
 * reset, the open panel closes and the game-over flag is set.
 */
#include "GameEvent/Action/Action_Lose.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Clear_Controller.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Lose::FromJson(AssetReader&) {
    auto a = std::make_shared<SO_Action_Lose>();
    return a;
}
void SO_Action_Lose::Check(GameEventCheck&) const {}

engine::Task<void> Logic_Action_Lose::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Lose>(soAction);
    if (!data || !Global::UI || !Global::UI->UI) co_return;
    if (Global::ROLE) {
        Global::ROLE->ResetAwake();
        Global::ROLE->SetAwakeEllie();
    }
    auto& windows = Global::UI->UI->Window();
    auto* banner = windows.Open<UI_Clear_Controller>(false);
    // The reset waits for the banner, so the player sees it in full before the game is cleared
    // away.
    co_await banner->AsyncWaitPlayOver();
    windows.Close<UI_Clear_Controller>();
    if (Global::SAVE) Global::SAVE->ResetGame();
    Global::UI->UI->Panel().Close();
    // Nothing suspends between the banner's end and this line, so the reset, the panel change and
    // the flag follow each other without a pause.
    if (Global::DATA) Global::DATA->GameOver = true;
}

}  // namespace Marovane::Runtime::GameEvent
