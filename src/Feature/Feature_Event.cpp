/*
 * Keeps a runtime state for each event record of the loaded level and runs the due ones at a
 * trigger time. Both Init forms fill gameEvents, and the save form then overwrites the fired
 * counts. Execute picks the events, IsTrigger asks the condition handlers and RunEvent awaits the
 * action handlers, looked up by kind in the tables OnAdd fills, so OnAdd and Init must have run
 * first.
 */
#include "Feature/Feature_Event.h"

#include <exception>

#include "Data/Save/Setting.h"
#include "DataBase/SO_Role.h"
#include "DataBase/StoreContentSource.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Show.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateState.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
namespace GE = ::Marovane::Runtime::GameEvent;

std::string Feature_Event::LevelLabel(int levelID) {
    return GE::SO_GameEvent::LevelLabel(levelID);
}

std::vector<int> Feature_Event::LevelEventIDs(int levelID) {
    std::vector<int> ids;
    if (!engine::Runtime::HasCurrent()) return ids;
    StoreContentSource source(engine::Runtime::Current().assets());
    // The label picks the assets and the level field then filters their records, as one asset can
    // yield several.
    for (const LoadedAsset& asset : source.LoadAllByLabel(LevelLabel(levelID)))
        for (const auto& record : GE::SO_GameEvent::ReadFile(asset))
            if (record->level == levelID) ids.push_back(record->id);
    return ids;
}

void Feature_Event::Init() {
    GE::SO_GameEvent::ClearEvents();
    GE::SO_GameEvent::Collect();
    gameEvents.Clear();
    // A state shares its record with the static table. For a repeated ID the first one stays.
    for (const auto& [id, record] : GE::SO_GameEvent::GameEvents())
        if (!gameEvents.contains(id))
            gameEvents.Add(id, std::make_shared<GameEvent>(GameEvent{id, 0, record}));
}

engine::Task<void> Feature_Event::Init(std::vector<SaveVector2Int> saveLevelEvents) {
    Init();
    int level = Global::DATA ? Global::DATA->CurrentLevelID : 0;
    for (const auto& pair : saveLevelEvents) {
        // The pair (12, 2) sets event 12 to two firings, so with a maxHandleCount of 3 it can fire
        // once more.
        if (auto* e = gameEvents.Find(pair.x)) {
            (*e)->handleCount = pair.y;
            continue;
        }
        std::string text = "错误！关卡 " + std::to_string(level) + " 中无法找到事件 " +
                           std::to_string(pair.x) + ", 你是不是修改存档了？！";
        DebugUtil::LogError(text, DebugUtil::红);
        if (Global::UI && Global::UI->UI) {
            UI_Dialog_ControllerParam param;
            param.isDouble = false;
            param.isRole1Speak = true;
            if (auto* hero = SO_Role::DB().Find(EM_Role(1))) param.role1 = *hero;
            param.role1Name = "Ostrel";
            param.role1Gender = EM_Gender::无;
            param.role1Black = false;
            param.text = text;
            auto* dialog = Global::UI->UI->Window().Open<UI_Dialog_Controller>(param);
            co_await dialog->AsyncWaitClick();
        }
        if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RequestQuit();
    }
}

bool Feature_Event::IsTrigger(const GE::SO_GameEvent& record) {
    // The first condition that fails ends the check; an event without conditions passes.
    for (const auto& condition : record.gameEventConditions)
        if (!gameEventTriggers.At(condition->ConditionType())->IsTrigger(condition)) return false;
    return true;
}

// The state is taken by value and the record held by its own pointer, so both outlive a reload of
// the tables while an action is suspended.
engine::Task<void> Feature_Event::RunEvent(std::shared_ptr<GameEvent> e) {
    const bool showStory = !Global::SETTING || Global::SETTING->SetData().关卡剧情;
    std::shared_ptr<GE::SO_GameEvent> record = e->database;
    for (size_t i = 0; i < record->gameEventActions.size(); ++i) {
        std::shared_ptr<GE::SO_Action> action = record->gameEventActions[i];
        EM_GameEvent_ActionType kind = action->ActionType();
        // With the story switched off just these two display kinds are skipped; the event's other
        // actions still take effect.
        if (!showStory &&
            (kind == EM_GameEvent_ActionType::剧情弹窗 || kind == EM_GameEvent_ActionType::提示弹窗))
            continue;
        std::exception_ptr failure;
        try {
            co_await gameEventActions.At(kind)->Handler(action);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // The stored exception is thrown once here to read its text for the log, then again
            // below to fail the task. The position is logged from 1, so index 0 reads as action 1.
            std::string what = "unknown error";
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            DebugUtil::LogError("关卡事件 " + std::to_string(e->id) + " 的第 " + std::to_string(i + 1) +
                                    " 个动作 " + EnumName(kind) + " 出错: " + what,
                                DebugUtil::红);
            std::rethrow_exception(failure);
        }
    }
}

engine::Task<void> Feature_Event::Execute(EM_GameEvent_TriggerTime eventTriggerTime) {
    const bool isDuelStart = eventTriggerTime == EM_GameEvent_TriggerTime::决斗开始时;
    std::exception_ptr failure;
    // A copy: a nested run and the level-event action work on the same runtime states.
    std::vector<std::shared_ptr<GameEvent>> events;
    for (const auto& [id, e] : gameEvents) events.push_back(e);
    for (const auto& e : events) {
        if (Global::DATA && (Global::DATA->GameOver || Global::DATA->GameClear)) break;
        const GE::SO_GameEvent& record = *e->database;
        if (record.triggerTime != eventTriggerTime || e->handleCount >= record.maxHandleCount) continue;
        if (record.isStudyEvent && Global::SETTING && !Global::SETTING->SetData().新手教程) continue;
        try {
            if (!IsTrigger(record)) continue;
        } catch (...) {
            // The turn flow is not paused yet at this point, so leaving the loop here needs no
            // Resume.
            failure = std::current_exception();
            break;
        }
        // Counted before the actions run: a nested run started by one of them then sees the new
        // count, and an event with a maximum of 1 cannot fire inside itself.
        ++e->handleCount;
        if (Global::OPERATE) Global::OPERATE->Pause();
        Operate::SwitchRoleInfo(false, false, false, false);
        Operate::Send(EM_MessageID::SwitchSelectTipsDisplayInMap, false, Feature_Data::EM_RoleAction::None);
        try {
            co_await RunEvent(e);
        } catch (...) {
            failure = std::current_exception();
        }
        // Placed after the catch so that the pause is undone on success and on failure alike.
        if (Global::OPERATE) Global::OPERATE->Resume();
        if (failure) break;
    }
    // Whatever ended the run, the duel's presentation waiting for it goes on.
    if (isDuelStart && Global::SHOW) Global::SHOW->isGameEventOver = true;
    // Rethrown last, once the turn flow has resumed and the duel flag is set.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Marovane::Runtime
