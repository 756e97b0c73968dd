/*
 * Plays the overture when Global::DATA marks a new game and waits for its end message; otherwise
 * no window opens and isPlayOver stays false.
 */
#include "Feature/Operate/BeforePlayerOperate/State_OvertureAnime.h"

#include "Feature/Feature_Data.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateScreens.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_OvertureAnime::OnEnterAsync() {
    isPlayOver = false;
    if (Global::DATA && Global::DATA->NewGame) {
        // Registered before the window opens, so its end message cannot be missed.
        Listen(EM_MessageID::OnOvertureAnimeEnd, this, &State_OvertureAnime::OvertureNextState);
        Screens::OpenOverture();
    }
    co_return;
}

engine::Task<void> State_OvertureAnime::OnExitAsync() {
    StopListening(EM_MessageID::OnOvertureAnimeEnd, this, &State_OvertureAnime::OvertureNextState);
    co_return;
}

void State_OvertureAnime::OvertureNextState() {
    if (IsCurrent()) isPlayOver = true;
}

}  // namespace Marovane::Runtime::Operate
