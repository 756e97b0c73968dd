/*
 * Completes its whole entry without waiting: the resets run between enterOver going false and
 * true, so the state is ready to be left when OnEnterAsync ends.
 */
#include "Feature/Operate/BeforePlayerOperate/State_EnterMapBySave.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateJoins.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_EnterMapBySave::OnEnterAsync() {
    enterOver = false;
    Global::ROLE->SetAwakeEllie();
    Global::OPERATE->ResetLastDeadRoleInfo();
    Joins::ResetLastDuelRoleInfo();
    enterOver = true;
    co_return;
}

}  // namespace Marovane::Runtime::Operate
