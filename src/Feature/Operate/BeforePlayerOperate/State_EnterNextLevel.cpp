/*
 * Builds the level on entry, then leaves the start-position page open until a SelectPositionOver
 * message sets the flag its trigger reads. Unit creation and the entry camera are shared with
 * State_StartNewGame. Units are placed before the camera moves, because EntryCameraCell looks for
 * a player unit to centre on.
 */
#include "Feature/Operate/BeforePlayerOperate/State_EnterNextLevel.h"

#include "DataBase/SO_Level.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/BeforePlayerOperate/State_StartNewGame.h"
#include "Feature/Operate/OperateScreens.h"

namespace Marovane::Runtime::Operate {

void State_EnterNextLevel::PlaceCarriedPlayers(int levelID) {
    const auto& positions = SO_Level::DB().At(levelID)->positions;
    // Counts placed units, not table entries. With two start cells and players A, B (not
    // deployed), C and D, A gets cell 0, C gets cell 1, and D finds i at 2 and ends the loop.
    size_t i = 0;
    // A copy: placing a unit does not change the table, but nothing here relies on that.
    for (const auto& player : Global::ROLE->Players().Values()) {
        if (!player->IsGoMap) continue;
        if (i >= positions.size()) break;
        Global::ROLE->PrintLastLevelPlayer(player, positions[i]);
        ++i;
    }
}

engine::Task<void> State_EnterNextLevel::OnEnterAsync() {
    auto* loadingBar = Screens::OpenLoadingBar();
    const int levelID = Global::DATA->CurrentLevelID;
    SO_Level::DB().At(levelID);
    // Cleared before listening starts, so a confirmation from an earlier entry cannot count for
    // this level.
    selectPositionOver = false;
    if (!Global::DATA->HadGenerateMap) Global::MAP->PrintMap(levelID);
    Global::MAP->PrintPlayerOriginPos(levelID);
    PlaceCarriedPlayers(levelID);
    State_StartNewGame::CreateLevelRoles(levelID);
    if (Global::CAMERA)
        co_await Global::CAMERA->AsyncReset(State_StartNewGame::ENTRY_VIEW_SIZE,
                                            State_StartNewGame::EntryCameraCell(), levelID);
    Screens::OpenSetOriginPosition();
    Listen(EM_MessageID::SelectPositionOver, this, &State_EnterNextLevel::SelectPositionOver);
    Screens::CloseLoadingBar(loadingBar);
}

engine::Task<void> State_EnterNextLevel::OnExitAsync() {
    StopListening(EM_MessageID::SelectPositionOver, this, &State_EnterNextLevel::SelectPositionOver);
    Global::EVENT->Init();
    // Undeployed players are skipped here, while the robots below are all set idle.
    for (const auto& player : Global::ROLE->Players().Values())
        if (player->IsGoMap) Global::ROLE->SetRoleIdle(false, player->ID);
    for (const auto& robot : Global::ROLE->Robots().Values()) Global::ROLE->SetRoleIdle(false, robot->ID);
    co_return;
}

void State_EnterNextLevel::SelectPositionOver() {
    // A message that arrives when another state is current is ignored.
    if (IsCurrent()) selectPositionOver = true;
}

}  // namespace Marovane::Runtime::Operate
