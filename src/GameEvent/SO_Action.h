#pragma once
// The base of every level-event action record: its kind, and what the content validator needs to
// know about it. Each kind's record class SO_Action_<Kind> returns one fixed kind.
#include "Data/Enum/EM_GameEvent_ActionType.h"

namespace Marovane::Runtime::GameEvent {

class GameEventCheck;

class SO_Action {
public:
    virtual ~SO_Action() = default;
    virtual EM_GameEvent_ActionType ActionType() const = 0;
    // The content validator, once per record: names what the record refers to (units, items, jobs,
    // skills, sprites, music) and any problem of the record itself.
    virtual void Check(GameEventCheck&) const {}
};

}  // namespace Marovane::Runtime::GameEvent
