/*
 * Builds the level of a new game: events, map, units, then camera. The units must exist before the
 * camera is reset, since EntryCameraCell asks for a player unit and uses cell (12, 10) if there is
 * none.
 */
#include "Feature/Operate/BeforePlayerOperate/State_StartNewGame.h"

#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateScreens.h"

namespace Marovane::Runtime::Operate {

Vector2Int State_StartNewGame::EntryCameraCell() {
    if (Global::ROLE)
        if (auto unit = Global::ROLE->PlayerCanLookAt()) return unit->CellPosCurrent;
    return {12, 10};
}

void State_StartNewGame::CreateLevelRoles(int levelID) {
    const auto level = SO_Level::DB().At(levelID);
    // Creates one unit per listed cell: an origin with three positions gives three units, one with
    // none gives none.
    for (const auto& origin : level->newRoles)
        for (const Vector2Int& cell : origin->positions) Global::ROLE->NewRole(*origin, cell, true);
}

engine::Task<void> State_StartNewGame::OnEnterAsync() {
    isLoaded = false;
    const int levelID = Global::DATA->CurrentLevelID;
    Global::EVENT->Init();
    Global::MAP->PrintMap(levelID);
    CreateLevelRoles(levelID);
    if (Global::CAMERA) co_await Global::CAMERA->AsyncReset(ENTRY_VIEW_SIZE, EntryCameraCell(), levelID);
    // Set only after the camera reset has been awaited.
    isLoaded = true;
}

engine::Task<void> State_StartNewGame::OnExitAsync() {
    isLoaded = false;
    // The map screen opens before the loading bar closes, so the bar is not taken away first.
    Screens::OpenMap();
    Screens::CloseLoadingBar();
    co_return;
}

}  // namespace Marovane::Runtime::Operate
