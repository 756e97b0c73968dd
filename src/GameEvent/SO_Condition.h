#pragma once
// The base of every level-event condition record: its kind, and what the content validator needs to
// know about it. Each kind's record class SO_Condition_<Kind> returns one fixed kind.
#include "Data/Enum/EM_GameEvent_ConditionType.h"

namespace Marovane::Runtime::GameEvent {

class GameEventCheck;

class SO_Condition {
public:
    virtual ~SO_Condition() = default;
    virtual EM_GameEvent_ConditionType ConditionType() const = 0;
    // The content validator, once per record (see SO_Action::Check).
    virtual void Check(GameEventCheck&) const {}
};

}  // namespace Marovane::Runtime::GameEvent
