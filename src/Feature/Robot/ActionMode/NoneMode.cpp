/*
 * The logic completes at once and does not call SetRoleEnd.
 */
#include "Feature/Robot/ActionMode/NoneMode.h"

namespace Marovane::Runtime {

engine::Task<void> NoneMode::RobotLogic() {
    co_return;
}

}  // namespace Marovane::Runtime
