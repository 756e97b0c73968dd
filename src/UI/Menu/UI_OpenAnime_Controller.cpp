/*
 * Plays a cross-fade from animation to title and handles the taps that cut it short or leave it.
 * One clock, animeSeconds, sets both alphas through ShowAnime, and skipNumber tells whether the
 * next tap is the first or a later one. OnOpen resets both, then OnUpdate advances the clock and
 * passes clicks to OnTap.
 */
#include "UI/Menu/UI_OpenAnime_Controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Main.h"
#include "Feature/Global.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/core/Runtime.h"
#include "engine/scene/CanvasGroup.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_OpenAnime_Controller);

void UI_OpenAnime_View::Deserialize(const nlohmann::json& j) {
    musicFire = j.value("musicFire", std::string());
    musicGameTitle = j.value("musicGameTitle", std::string());
}

void UI_OpenAnime_View::BindWidgets() {
    Bind(开场动画, "开场动画");
    Bind(标题, "标题");
}

UI_OpenAnime_Controller::UI_OpenAnime_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), view(dynamic_cast<UI_OpenAnime_View*>(v)) {}

void UI_OpenAnime_Controller::OnOpen(const std::any&) {
    skipNumber = 0;
    animeSeconds = 0;
    // Called after the reset, so the first frame already has the title at 0 and the animation at
    // 1.
    ShowAnime();
    if (Global::AUDIO && view) Global::AUDIO->PlayMusic(view->musicFire);
}

void UI_OpenAnime_Controller::ShowAnime() {
    if (!view) return;
    // The fade covers seconds 4 to 6: at 3 the quotient is -0.5 and clamps to 0, at 5 it is 0.5,
    // at 6 it is 1. The animation gets the rest, so the two alphas add up to 1.
    const float titleAlpha =
        std::clamp((animeSeconds - (ANIME_SECONDS - TITLE_FADE_SECONDS)) / TITLE_FADE_SECONDS, 0.0f, 1.0f);
    if (view->标题) view->标题->alpha = titleAlpha;
    if (view->开场动画) view->开场动画->alpha = 1.0f - titleAlpha;
}

void UI_OpenAnime_Controller::OnUpdate() {
    // The clock stops at its end, and min keeps a long frame from overshooting. Reaching the end
    // does not change skipNumber, so the next tap still counts as the first and starts the title
    // music.
    if (animeSeconds < ANIME_SECONDS && engine::Runtime::HasCurrent()) {
        animeSeconds =
            std::min(ANIME_SECONDS, animeSeconds + engine::Runtime::Current().time().unscaledDeltaTime());
        ShowAnime();
    }
    if (Ostrel::Utility::InputUtil::IsClick()) OnTap();
}

void UI_OpenAnime_Controller::OnTap() {
    if (skipNumber == 0) {
        animeSeconds = ANIME_SECONDS;
        ShowAnime();
        skipNumber = 1;
        if (Global::AUDIO && view) Global::AUDIO->PlayMusic(view->musicGameTitle);
        return;
    }
    // The bar is opened before this window closes and closed after the menu opens, so it spans the
    // whole change. If the cast gives null, the change still happens without the last step.
    auto* bar = dynamic_cast<UI_LoadingBar_Controller*>(OpenWindow<UI_LoadingBar_Controller>());
    Close<UI_OpenAnime_Controller>();
    OpenPanel<UI_MainMenu_Controller>();
    if (bar) bar->Close();
}

void UI_OpenAnime_Controller::OnClose() {
    if (Global::MAIN) Global::MAIN->RemoveSelf();
}

}  // namespace Marovane::Runtime
