#include "UI/Menu/UI_OpenAnime_Controller.h"

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Main.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_OpenAnime_Controller);

void UI_OpenAnime_Controller::OnOpen(const std::any&) {
    // The configuration has no title track of its own yet; the camp's music stands in for it.
    if (Global::AUDIO && SO_Config::CONFIG) Global::AUDIO->PlayMusic(SO_Config::CONFIG->musicPrepare);
}

void UI_OpenAnime_Controller::OnClose() {
    if (Global::MAIN) Global::MAIN->RemoveSelf();
}

}  // namespace Marovane::Runtime
