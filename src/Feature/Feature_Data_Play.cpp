// The four ways into play: a new game, the next level, and the two kinds of save.
#include "Data/Role/Item.h"
#include "Data/Save/LoadLimits.h"
#include "Data/Save/Save.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Level.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Operate/BeforePlayerOperate/State_EnterMapBySave.h"
#include "Feature/Operate/BeforePlayerOperate/State_EnterNextLevel.h"
#include "Feature/Operate/BeforePlayerOperate/State_OvertureAnime.h"
#include "Feature/Operate/BeforePlayerOperate/State_StartNewGame.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Errors.h"

namespace Marovane::Runtime {

// Copies the level's texts into the running game. StartNewGame and EnterNextLevel call it right
// after they set CurrentLevelID; RestoreProgress doesn't, because a save brings its own texts
// along.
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
    // The queue was emptied just before, so this call refills it and makes the player's faction
    // current.
    NextFaction();
    // Has to follow NextFaction: a refill also raises the turn number, so with the two lines
    // swapped the first turn would be counted as 2.
    CurrentTurnNumber = 1;
    if (Global::OPERATE) Global::OPERATE->Start<Operate::State_OvertureAnime>();
}

// Money, SaveBook, WareHouse and EllieAwakened are left untouched here, and that is how they carry
// over. The ID is raised before the texts are taken, so going on from level 3 shows the goals of
// level 4.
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

// Leaves CurrentTurnNumber alone because the two callers need different values: 0 for the camp, at
// least 1 for the map.
void Feature_Data::RestoreProgress(const Save& save) {
    NewGame = false;
    GameOver = false;
    GameClear = false;
    EllieAwakened = save.ellieAwakened;
    // Amounts read from a save are forced into 0 to MAX_AMOUNT, so a stored -50 becomes 0.
    Money = LoadLimits::Clamp(save.money, 0, LoadLimits::MAX_AMOUNT, "存档中的金钱");
    SaveBook = LoadLimits::Clamp(save.saveBook, 0, LoadLimits::MAX_AMOUNT, "存档中的记忆之书");
    CurrentLevelID = save.levelID;
    CurrentLevelWinDistribute = save.winDistribute;
    CurrentLevelLoseDistribute = save.loseDistribute;
    // Without this the saved items would be added to those of the game played before.
    WareHouse.clear();
    for (const SaveItem& item : save.wareHouse)
        WareHouse.push_back(std::make_shared<Item>(
            item.databaseID, LoadLimits::Durability(item.databaseID, item.durability, "存档中的仓库")));
}

// Turn number 0 is what makes IsInPrepare true. The page opens last, when the units it works with
// exist.
void Feature_Data::EnterPrepareBySave(const Save& save) {
    RestoreProgress(save);
    CurrentTurnNumber = 0;
    for (const SaveRole& role : save.roles) Global::ROLE->NewRole(role, false);
    if (Global::UI && Global::UI->UI) Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
}

// Takes the save by value: the coroutine suspends several times and must not depend on the
// caller's object, and the event counts are corrected in this copy.
engine::Task<void> Feature_Data::EnterMapBySave(Save save) {
    RestoreProgress(save);
    ClearFactionQueue();
    NextFaction();
    // The lower bound is 1 since a turn of 0 would count as being in the camp. It replaces the
    // number that NextFaction has just raised.
    CurrentTurnNumber = LoadLimits::Clamp(save.turnID, 1, LoadLimits::MAX_TURN, "存档中的回合");
    for (SaveVector2Int& fired : save.levelEvents)
        fired.y = LoadLimits::Clamp(fired.y, 0, LoadLimits::MAX_EVENT_COUNT,
                                    "存档中事件 " + std::to_string(fired.x) + " 的触发次数");
    co_await Global::EVENT->Init(save.levelEvents);
    Global::MAP->PrintMap(CurrentLevelID);
    for (const SaveRole& role : save.roles) Global::ROLE->NewRole(role, true);
    Feature_Role& roles = *Global::ROLE;
    // Units that had already acted when the save was taken are ended again, so they can't act
    // twice in the turn. Players off the map are passed over.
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

void Feature_Data::AbandonEntry(const std::string& what, std::exception_ptr error) {
    using Ostrel::Utility::DebugUtil;
    DebugUtil::LogError("错误! " + what + " 失败: " + engine::DescribeException(error) + ", 返回主菜单",
                        DebugUtil::红);
    try {
        // ResetGame does the clearing when the save feature exists; otherwise at least the running
        // operation is stopped.
        if (Global::SAVE)
            Global::SAVE->ResetGame();
        else if (Global::OPERATE)
            Global::OPERATE->Stop();
        SetTurnNumberEnterPrepare();
        ClearFactionQueue();
        if (!Global::UI || !Global::UI->UI) return;
        auto& windows = Global::UI->UI->Window();
        if (windows.IsOpen(Ostrel::UI::UIControllerRegistry::Window<UI_LoadingBar_Controller>()))
            windows.Close<UI_LoadingBar_Controller>();
        // Down to the main menu, which alone is told it is current again (its music comes back).
        auto& pages = Global::UI->UI->Panel();
        auto isMenu = [](const Ostrel::UI::UIPanelController* page) {
            return dynamic_cast<const UI_MainMenu_Controller*>(page) != nullptr;
        };
        // Each round must remove a page, or the loop would not end. With menu, camp and map
        // stacked, the map goes by CloseNotReturn, then the camp, directly above the menu, by
        // Close.
        while (pages.current() && !isMenu(pages.current())) {
            const auto& stack = pages.uiStack();
            if (stack.size() >= 2 && isMenu(stack[stack.size() - 2].get()))
                pages.Close();
            else
                pages.CloseNotReturn();
        }
        // Reached with no page when the stack held no main menu at all.
        if (!pages.current()) pages.Open<UI_MainMenu_Controller>();
        if (Global::AUDIO && SO_Config::CONFIG) Global::AUDIO->PlaySound(SO_Config::CONFIG->soundTipWindow);
        windows.Open<UI_Tip_Controller>(std::string(ENTRY_FAILED_TEXT));
    } catch (...) {
        // A failure while cleaning up is reported here and does not reach the caller.
        engine::ReportUnhandled("AbandonEntry", std::current_exception());
    }
}

}  // namespace Marovane::Runtime
