#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime::GameEvent {

engine::Task<void> Logic_Action::Handler(std::shared_ptr<SO_Action> soAction) {
    // The kinds are compared and nothing follows from it either way.
    if (soAction && soAction->ActionType() == ActionType()) co_return;
    co_return;
}

}  // namespace Marovane::Runtime::GameEvent
