// The four ways into play: a new game, the next level, and the two kinds of save.
#include "Data/Role/Item.h"
#include "Data/Save/Save.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Operate/BeforePlayerOperate/State_EnterMapBySave.h"
#include "Feature/Operate/BeforePlayerOperate/State_EnterNextLevel.h"
#include "Feature/Operate/BeforePlayerOperate/State_OvertureAnime.h"
#include "Feature/Operate/BeforePlayerOperate/State_StartNewGame.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Map/UI_Map_Controller.h"

namespace Marovane::Runtime {

void Feature_Data::TakeLevelTexts(int levelID) {
    const auto level = SO_Level::DB().At(levelID);
    CurrentLevelWinDistribute = level->winDistribute;
    CurrentLevelLoseDistribute = level->loseDistribute;
}

void Feature_Data::StartNewGame() {
    GameClear = false;
    EllieAwakened = false;
    GameOver = false;
    NewGame = true;
    Money = 0;
    SaveBook = 0;
    CurrentLevelID = 1;
    TakeLevelTexts(CurrentLevelID);
    WareHouse.clear();
    ClearFactionQueue();
    NextFaction();
    CurrentTurnNumber = 1;
    if (Global::OPERATE) Global::OPERATE->Start<Operate::State_OvertureAnime>();
}

void Feature_Data::EnterNextLevel() {
    NewGame = false;
    GameOver = false;
    GameClear = false;
    CurrentLevelID += 1;
    TakeLevelTexts(CurrentLevelID);
    ClearFactionQueue();
    NextFaction();
    CurrentTurnNumber = 1;
    if (Global::OPERATE) Global::OPERATE->Start<Operate::State_EnterNextLevel>();
}

void Feature_Data::RestoreProgress(const Save& save) {
    NewGame = false;
    GameOver = false;
    GameClear = false;
    EllieAwakened = save.ellieAwakened;
    Money = save.money;
    SaveBook = save.saveBook;
    CurrentLevelID = save.levelID;
    CurrentLevelWinDistribute = save.winDistribute;
    CurrentLevelLoseDistribute = save.loseDistribute;
    WareHouse.clear();
    for (const SaveItem& item : save.wareHouse)
        WareHouse.push_back(std::make_shared<Item>(item.databaseID, item.durability));
}

void Feature_Data::EnterPrepareBySave(const Save& save) {
    RestoreProgress(save);
    CurrentTurnNumber = 0;
    for (const SaveRole& role : save.roles) Global::ROLE->NewRole(role, false);
    if (Global::UI && Global::UI->UI) Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
}

engine::Task<void> Feature_Data::EnterMapBySave(Save save) {
    RestoreProgress(save);
    ClearFactionQueue();
    NextFaction();
    CurrentTurnNumber = save.turnID;
    co_await Global::EVENT->Init(save.levelEvents);
    Global::MAP->PrintMap(CurrentLevelID);
    for (const SaveRole& role : save.roles) Global::ROLE->NewRole(role, true);
    Feature_Role& roles = *Global::ROLE;
    for (const auto& player : roles.Players().Values())
        if (player->IsGoMap && !player->IsActive) co_await roles.SetRoleEnd(player->ID);
    for (const auto& robot : roles.Robots().Values())
        if (!robot->IsActive) co_await roles.SetRoleEnd(robot->ID);
    if (Global::CAMERA)
        co_await Global::CAMERA->AsyncReset(Operate::State_StartNewGame::ENTRY_VIEW_SIZE,
                                            Operate::State_StartNewGame::EntryCameraCell(), CurrentLevelID);
    if (Global::UI && Global::UI->UI) Global::UI->UI->Panel().Open<UI_Map_Controller>();
    if (Global::OPERATE) Global::OPERATE->Start<Operate::State_EnterMapBySave>();
}

}  // namespace Marovane::Runtime
