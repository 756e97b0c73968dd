#pragma once
// The base of every condition handler: IsTrigger judges the live game state and changes nothing. A null
// record, a record of another class or of another kind is false (Logic_Condition::As gives null then).
#include <memory>

#include "GameEvent/SO_Condition.h"

namespace Marovane::Runtime::GameEvent {

class Logic_Condition {
public:
    virtual ~Logic_Condition() = default;
    virtual EM_GameEvent_ConditionType ConditionType() const = 0;
    // The level-event feature, once per condition of an event it evaluates, in list order.
    virtual bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) = 0;

    // The record as the handler's own record class when its kind is the handler's, or null.
    template <class R>
    std::shared_ptr<R> As(const std::shared_ptr<SO_Condition>& soCondition) const {
        if (!soCondition || soCondition->ConditionType() != ConditionType()) return nullptr;
        return std::dynamic_pointer_cast<R>(soCondition);
    }
};

}  // namespace Marovane::Runtime::GameEvent
