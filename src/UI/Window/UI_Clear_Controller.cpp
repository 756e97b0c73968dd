/*
 * Shows the win or loss banner and reports when its jingle has ended. OnOpen starts the sound and
 * lowers playOver_, OnUpdate polls the source each frame and raises the flag again, and
 * AsyncWaitPlayOver waits on that flag.
 */
#include "UI/Window/UI_Clear_Controller.h"

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Global.h"
#include "UI/Window/WindowFlag.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Clear_Controller);

UI_Clear_Controller::UI_Clear_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), clearView(dynamic_cast<UI_Clear_View*>(v)) {}

void UI_Clear_Controller::OnOpen(const std::any& content) {
    // The pointer form of any_cast gives null on another type instead of throwing, so an opening
    // without content leaves here.
    const auto* victory = std::any_cast<bool>(&content);
    if (!victory || !clearView) return;
    if (Global::AUDIO) Global::AUDIO->StopMusic();
    if (clearView->victoryText) clearView->victoryText->setEnabled(*victory);
    if (clearView->gameOverText) clearView->gameOverText->setEnabled(!*victory);
    const std::string& jingle = *victory ? clearView->musicVictory : clearView->musicGameOver;
    engine::AudioSource* source =
        Global::AUDIO && !jingle.empty() ? Global::AUDIO->PlaySound(jingle, false) : nullptr;
    audioSource_ = source;
    // Set even when source is null: the next OnUpdate then finds nothing playing and ends the
    // wait.
    hasSource_ = true;
    *playOver_ = false;
}

void UI_Clear_Controller::OnUpdate() {
    if (!hasSource_) return;
    // A jingle that could not be played counts as played out.
    engine::AudioSource* source = audioSource_.get();
    if (source && source->isPlaying()) return;
    *playOver_ = true;
    hasSource_ = false;
    audioSource_ = nullptr;
}

engine::Task<void> UI_Clear_Controller::AsyncWaitPlayOver() {
    // playOver_ starts out true, so a wait before the first opening has nothing to wait for.
    return Ostrel::UI::WaitUntilSet(playOver_);
}

}  // namespace Marovane::Runtime
