#pragma once
// The level-event feature: one handler per action kind and per condition kind, the current level's
// events with how often each has fired, and the runs at the five trigger times. A run walks the
// events in load order; an event fires when its trigger time matches, its count is below its
// maximum, the tutorial switch allows it and all its conditions hold; while its actions run the turn
// flow is paused. A run stops between events once the game is won or lost.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_GameEvent_TriggerTime.h"
#include "Data/Save/SaveVector2Int.h"
#include "Data/Vector2Int.h"
#include "Feature/Feature_Base.h"
#include "GameEvent/Logic_Action.h"
#include "GameEvent/Logic_Condition.h"
#include "GameEvent/SO_GameEvent.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class IContentSource;
class SO_Job;

class Feature_Event : public Feature_Base {
public:
    struct GameEvent {
        int id = 0;
        int handleCount = 0;
        std::shared_ptr<::Marovane::Runtime::GameEvent::SO_GameEvent> database;
    };

    Ostrel::Utility::OrderedTable<int, std::shared_ptr<GameEvent>> gameEvents;
    Ostrel::Utility::OrderedTable<EM_GameEvent_ActionType,
                                  std::shared_ptr<::Marovane::Runtime::GameEvent::Logic_Action>>
        gameEventActions;
    Ostrel::Utility::OrderedTable<EM_GameEvent_ConditionType,
                                  std::shared_ptr<::Marovane::Runtime::GameEvent::Logic_Condition>>
        gameEventTriggers;

    // Registers every action and condition handler (Feature_Event_Handlers.cpp).
    void OnAdd() override;

    // One handler of a kind; a second one of the same kind throws the table's duplicate-key error.
    template <class T>
    void RegisterLogicAction() {
        auto handler = std::make_shared<T>();
        gameEventActions.Add(handler->ActionType(), handler);
    }
    template <class T>
    void RegisterLogicCondition() {
        auto handler = std::make_shared<T>();
        gameEventTriggers.Add(handler->ConditionType(), handler);
    }

    // The asset label of a level's event records: "Event_Level_{0:000}".
    static std::string LevelLabel(int levelID);
    // The IDs of a level's event records, in load order (the load page's check of a save).
    static std::vector<int> LevelEventIDs(int levelID);

    // Fresh-level form: loads the current level's event records, each with a fired count of 0.
    void Init();
    // The same from the given content (tools and tests).
    void Init(IContentSource& source);
    // Save form: the fresh form, then each saved (event ID, fired count) pair put back. An ID the
    // level does not have logs its error, shows it in the dialogue with the hero's portrait and asks
    // the application to quit once the player closes it.
    engine::Task<void> Init(std::vector<SaveVector2Int> saveLevelEvents);
    // Runs the events of a trigger time. An action that throws resumes the turn flow, is logged with
    // its event and action, and fails the task; a duel-start run always ends with the presentation's
    // isGameEventOver set.
    engine::Task<void> Execute(EM_GameEvent_TriggerTime eventTriggerTime);

    // The free-cell search of the placing actions (reinforcements, scripted moves and teleports): the
    // nearest cell around `cell` where a unit of the job may stand. customDistance -1 searches the
    // rings 1 to 9 in turn, any other value below 1 finds nothing, a positive one searches that ring
    // only. Within a ring the cells go by x, then by y, both rising. newPos holds the cell on true.
    static constexpr int AUTO_RINGS = 9;
    bool TryGetNewPosition(Vector2Int cell, const SO_Job& job, Vector2Int& newPos,
                           int customDistance = -1) const;
    bool TryGetNewPositionAtDistance(Vector2Int cell, const SO_Job& job, Vector2Int& newPos,
                                     int distance) const;
    // On the current level's map, free of living units on it, and no dearer to enter than the job's
    // move allowance (no path to it is needed).
    bool VerifyPosition(const SO_Job& job, Vector2Int newPos) const;

private:
    engine::Task<void> RunEvent(std::shared_ptr<GameEvent> e);
    bool IsTrigger(const ::Marovane::Runtime::GameEvent::SO_GameEvent& record);
};

}  // namespace Marovane::Runtime
