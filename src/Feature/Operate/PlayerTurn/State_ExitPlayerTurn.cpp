/*
 * Readies the units in a single step on entry; isOver drops first and rises only after SetRoleIdle
 * has returned.
 */
#include "Feature/Operate/PlayerTurn/State_ExitPlayerTurn.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_ExitPlayerTurn::OnEnterAsync() {
    isOver = false;
    Global::OPERATE->SetRoleIdle();
    isOver = true;
    co_return;
}

}  // namespace Marovane::Runtime::Operate
