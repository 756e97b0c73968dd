#pragma once
// The base of every action handler. One handler per kind is made when the level-event feature is
// added and serves every record of its kind: Handler takes the record as the base type, awaits the
// base Handler, then casts with Logic_Action::As; a null record or one of another class does nothing.
// A handler never pauses or resumes the turn flow and never touches its event's fire count.
#include <memory>

#include "GameEvent/SO_Action.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime::GameEvent {

class Logic_Action {
public:
    virtual ~Logic_Action() = default;
    virtual EM_GameEvent_ActionType ActionType() const = 0;
    // The level-event feature, once per action of a firing event; completes when all the action does
    // is over (windows closed, walks and camera moves done).
    virtual engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction);

    // The record as the handler's own record class, or null.
    template <class R>
    static std::shared_ptr<R> As(const std::shared_ptr<SO_Action>& soAction) {
        return std::dynamic_pointer_cast<R>(soAction);
    }
};

}  // namespace Marovane::Runtime::GameEvent
