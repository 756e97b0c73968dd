#pragma once
// One level event: when it is evaluated, how often it may fire, the conditions that must all hold and
// the actions it runs. A level's events come from its event file, labelled "Event_Level_{0:000}",
// which holds them as an array in evaluation order (the order of the array, never of the IDs):
//   [{"id": 1, "level": 1, "triggerTime": "关卡标题动画结束时", "maxHandleCount": 1,
//     "gameEventConditions": [{"kind": "CustomTurn", "turnNumber": 1}],
//     "gameEventActions": [{"kind": "Story", "text": "…"}]}]
// The file may also be an object with its "$labels" and the array in "events", or one event object.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_GameEvent_TriggerTime.h"
#include "DataBase/AssetCollect.h"
#include "GameEvent/SO_Action.h"
#include "GameEvent/SO_Condition.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime::GameEvent {

class SO_GameEvent {
public:
    using Table = ::Ostrel::Utility::OrderedTable<int, std::shared_ptr<SO_GameEvent>>;

    int id = 0;
    int level = 0;
    bool isStudyEvent = false;
    EM_GameEvent_TriggerTime triggerTime = EM_GameEvent_TriggerTime::回合开始时;
    int maxHandleCount = 0;
    std::vector<std::shared_ptr<SO_Condition>> gameEventConditions;
    std::vector<std::shared_ptr<SO_Action>> gameEventActions;
    std::string file;  // the event file, relative to the content root, for messages

    // The label a level's events are loaded by; its text is set before each load.
    static LabelReference labelReference;
    // The current level's records, in delivery order.
    static const Table& GameEvents() { return Storage(); }

    // Loads the records of Feature_Data.CurrentLevelID into GameEvents, from the engine's asset store
    // or from the given content.
    static void Collect();
    static void Collect(IContentSource& source, int levelID);
    // The loader's per-record hook: a record of the current level enters GameEvents under its ID (a
    // second one with the same ID throws the table's duplicate-key error); others are ignored.
    static void Callback(std::shared_ptr<SO_GameEvent> asset, int levelID);
    static void ClearEvents() { Storage().Clear(); }

    // Every record of one event file, in file order; damaged content throws a ContentError that names
    // the file, the event ("events[2] id 7") and the field.
    static std::vector<std::shared_ptr<SO_GameEvent>> ReadFile(const LoadedAsset& asset);
    static std::string LevelLabel(int levelID);

private:
    static Table& Storage() {
        static Table table;
        return table;
    }
};

}  // namespace Marovane::Runtime::GameEvent
