#pragma once
// The level-event feature: the runtime state of the current level's events (how often each has
// fired), loaded when a level is entered and restored from a save. The event records' conditions
// and actions, and the runs at the five trigger times, join it with the level events themselves;
// until then a level's events are known by their IDs only and no event runs.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_GameEvent_TriggerTime.h"
#include "Data/Save/SaveVector2Int.h"
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Feature_Event : public Feature_Base {
public:
    struct GameEvent {
        int id = 0;
        int handleCount = 0;
    };

    Ostrel::Utility::OrderedTable<int, std::shared_ptr<GameEvent>> gameEvents;

    // The asset label of a level's event records: "Event_Level_{0:000}".
    static std::string LevelLabel(int levelID);
    // The IDs of a level's event records, in load order.
    static std::vector<int> LevelEventIDs(int levelID);

    // Fresh-level form: one runtime state per event of the current level, each fired 0 times.
    void Init();
    // Save form: loads the level's events, then restores each saved (event ID, fired count) pair.
    // A saved ID the level does not have logs its error and quits (the load page refuses such a
    // slot before this point).
    engine::Task<void> Init(std::vector<SaveVector2Int> saveLevelEvents);
    // Runs the events of a trigger time; with no event records to run it completes at once.
    engine::Task<void> Execute(EM_GameEvent_TriggerTime eventTriggerTime);
};

}  // namespace Marovane::Runtime
