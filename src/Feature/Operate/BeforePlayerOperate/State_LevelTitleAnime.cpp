/*
 * Opens the current level's title and waits for OnLevelTitleAnimeEnd, which sets the flag that the
 * trigger reads.
 */
#include "Feature/Operate/BeforePlayerOperate/State_LevelTitleAnime.h"

#include "DataBase/SO_Level.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateScreens.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_LevelTitleAnime::OnEnterAsync() {
    isPlayOver = false;
    if (Global::AUDIO) Global::AUDIO->StopMusic();
    // Listening starts before the window opens, so an end message cannot come too early to be
    // heard.
    Listen(EM_MessageID::OnLevelTitleAnimeEnd, this, &State_LevelTitleAnime::PlayOver);
    Screens::OpenLevelTitle(SO_Level::DB().At(Global::DATA->CurrentLevelID)->title);
    co_return;
}

engine::Task<void> State_LevelTitleAnime::OnExitAsync() {
    StopListening(EM_MessageID::OnLevelTitleAnimeEnd, this, &State_LevelTitleAnime::PlayOver);
    // Awaited, so the title stays up until the events have finished.
    if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::关卡标题动画结束时);
    Screens::CloseLevelTitle();
}

void State_LevelTitleAnime::PlayOver() {
    if (IsCurrent()) isPlayOver = true;
}

}  // namespace Marovane::Runtime::Operate
