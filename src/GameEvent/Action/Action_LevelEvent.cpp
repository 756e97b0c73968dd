/*
 * Arms or disarms an event of the level by editing its counters. The handler stores the record in
 * eventData, then calls EnableEvent or DisableEvent, which read the event ID from there, so
 * neither may run before it is set.
 */
#include "GameEvent/Action/Action_LevelEvent.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Event.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_LevelEvent::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_LevelEvent>();
    a->eventID = r.Int("eventID");
    a->isEnable = r.Flag("isEnable");
    a->isDisable = r.Flag("isDisable");
    return a;
}
void SO_Action_LevelEvent::Check(GameEventCheck& check) const {
    check.Event(eventID, "eventID");
}

engine::Task<void> Logic_Action_LevelEvent::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_LevelEvent>(soAction);
    if (!data) co_return;
    eventData = data;
    // Enabling wins if both flags are set.
    if (data->isEnable)
        EnableEvent();
    else if (data->isDisable)
        DisableEvent();
}

namespace {

// Gives a borrowed pointer that the caller must not delete, or null for an unknown ID or a missing
// event feature.
Feature_Event::GameEvent* FindEvent(int id) {
    if (!Global::EVENT) return nullptr;
    auto* e = Global::EVENT->gameEvents.Find(id);
    return e ? e->get() : nullptr;
}

}  // namespace

void Logic_Action_LevelEvent::EnableEvent() {
    auto* e = FindEvent(eventData->eventID);
    if (!e) return;
    if (e->database->maxHandleCount == 0) e->database->maxHandleCount = 1;
    e->handleCount = 0;
}

void Logic_Action_LevelEvent::DisableEvent() {
    auto* e = FindEvent(eventData->eventID);
    if (!e) return;
    if (e->database->maxHandleCount == 0) e->database->maxHandleCount = 1;
    // Count and maximum end up equal: a maximum of 3 gives a count of 3, and a maximum of 0 is
    // first raised to 1 and gives 1.
    e->handleCount = e->database->maxHandleCount;
}

}  // namespace Marovane::Runtime::GameEvent
