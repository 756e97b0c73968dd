/*
 * Times the overture and ends it once, by time or by tap. OnOpen arms it, OnUpdate counts, PlayOut
 * restores the time scale and closes the window, and OnClose tells the rest of the game.
 */
#include "UI/Menu/UI_Overture_Controller.h"

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Window/UIWindowManager.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Overture_Controller);

// Both fields are reset so that a reopened window plays for its full time again.
void UI_Overture_Controller::OnOpen(const std::any&) {
    playing = true;
    shownSeconds = 0;
}

void UI_Overture_Controller::OnUpdate() {
    if (!playing) return;
    // Unscaled time keeps counting even while the time scale is 0.
    if (engine::Runtime::HasCurrent()) shownSeconds += engine::Runtime::Current().time().unscaledDeltaTime();
    if (shownSeconds >= OVERTURE_SECONDS || Ostrel::Utility::MobileInputUtil::isClickBegin) PlayOut();
}

void UI_Overture_Controller::PlayOut() {
    // The flag is dropped before anything else, so a repeated call cannot open a second loading
    // bar.
    if (!playing) return;
    playing = false;
    // The setting feature is preferred; the engine's clock is set directly only when there is
    // none.
    if (Global::SETTING)
        Global::SETTING->TimeScale(1);
    else if (engine::Runtime::HasCurrent())
        engine::Runtime::Current().time().setTimeScale(1);
    OpenWindow<UI_LoadingBar_Controller>();
    manager->Hide(this);
    Close<UI_Overture_Controller>();
}

void UI_Overture_Controller::OnClose() {
    if (Global::AUDIO) Global::AUDIO->StopMusic();
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnOvertureAnimeEnd);
}

}  // namespace Marovane::Runtime
