/*
 * Turns a JSON record into a threshold on another event's fire count and compares it with the live
 * count found through Global::EVENT.
 */
#include "GameEvent/Condition/Condition_LevelEventState.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Event.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_LevelEventState::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_LevelEventState>();
    c->eventID = r.Int("eventID");
    c->handlerCount = r.Int("handlerCount", c->handlerCount);
    c->maxHandlerCount = r.Int("maxHandlerCount", c->maxHandlerCount);
    c->minHandlerCount = r.Int("minHandlerCount", c->minHandlerCount);
    return c;
}
void SO_Condition_LevelEventState::Check(GameEventCheck& check) const {
    check.Event(eventID, "eventID");
}

bool Logic_Condition_LevelEventState::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    auto data = As<SO_Condition_LevelEventState>(soCondition);
    if (!data || !Global::EVENT) return false;
    auto* e = Global::EVENT->gameEvents.Find(data->eventID);
    if (!e) return false;
    int count = (*e)->handleCount;
    // -1 marks a threshold as unset, and the first one that is set decides alone, in the order
    // exact, max, min. Both limits are strict: maxHandlerCount 3 holds at 0 to 2, minHandlerCount
    // 3 from 4 on. With none set the condition never holds.
    if (data->handlerCount != -1) return count == data->handlerCount;
    if (data->maxHandlerCount != -1) return count < data->maxHandlerCount;
    if (data->minHandlerCount != -1) return count > data->minHandlerCount;
    return false;
}

}  // namespace Marovane::Runtime::GameEvent
