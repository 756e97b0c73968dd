/*
 * Turns a JSON record into a change-music action, lets the checker test its track name, and at run
 * time hands that name to the global audio feature once the base handler has finished.
 */
#include "GameEvent/Action/Action_ChangeMusic.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_ChangeMusic::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_ChangeMusic>();
    a->musicName = r.Text("musicName");
    return a;
}
void SO_Action_ChangeMusic::Check(GameEventCheck& check) const {
    check.Music(musicName, "musicName");
}

engine::Task<void> Logic_Action_ChangeMusic::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_ChangeMusic>(soAction);
    // A null cast result or a missing audio feature ends the action before any music call.
    if (!data || !Global::AUDIO) co_return;
    Global::AUDIO->PlayMusic(data->musicName);
}

}  // namespace Marovane::Runtime::GameEvent
