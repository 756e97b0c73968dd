// The entries of the action states. Except for the after-duel step and the end button the work is
// done by an in-level screen: the state opens it without waiting and the screen reports through the
// operation feature's flags.
#include "Data/Role/Role.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/Action/State_ClickItemButton.h"
#include "Feature/Operate/Action/State_ClickOverButton.h"
#include "Feature/Operate/Action/State_DoAwake.h"
#include "Feature/Operate/Action/State_DuelAfter.h"
#include "Feature/Operate/Action/State_DuelPrepare.h"
#include "Feature/Operate/Action/State_HealPrepare.h"
#include "Feature/Operate/Action/State_Swap.h"
#include "Feature/Operate/OperateJoins.h"
#include "Feature/Operate/OperateScreens.h"

namespace Marovane::Runtime::Operate {

engine::Task<void> State_DoAwake::OnEnterAsync() {
    std::shared_ptr<Role> target = Global::ROLE->GetByID(Global::OPERATE->awakeTargetRoleID);
    SwitchMenuAndTerrain(false, false);
    // A null target is allowed and gives a question with an empty name. The cancel callback
    // captures nothing and goes through Global::OPERATE, so it does not depend on this state
    // object still existing.
    Joins::OpenMessage("要引导 " + (target ? target->Name : std::string()) + " 觉醒吗?", &Screens::OpenAwake,
                       [] { Global::OPERATE->awakeCancel = true; });
    co_return;
}

engine::Task<void> State_DuelPrepare::OnEnterAsync() {
    Screens::OpenDuelPrepare();
    co_return;
}

engine::Task<void> State_DuelAfter::OnEnterAsync() {
    // A true left by an earlier entry would tell Trigger_DuelAfterOver that this duel is settled
    // before the work below has run.
    duelAfterOver = false;
    co_await Joins::DuelAfter();
    // Fetched after Joins::DuelAfter, which settles the deaths, so IsDead is up to date. A missing
    // or dead challenger skips SetRoleEnd, and only the action-end level events are run.
    std::shared_ptr<Role> challenger = Joins::Challenger();
    if (!challenger || challenger->IsDead) {
        if (Global::EVENT) co_await Global::EVENT->Execute(EM_GameEvent_TriggerTime::角色行动结束时);
    } else {
        SwitchRoleInfo(true, true, false, false);
        co_await Global::ROLE->SetRoleEnd(challenger->ID);
    }
    duelAfterOver = true;
}

engine::Task<void> State_HealPrepare::OnEnterAsync() {
    Screens::OpenHealPrepare();
    SwitchMenuAndTerrain(false, false);
    co_return;
}

engine::Task<void> State_Swap::OnEnterAsync() {
    Screens::OpenSwap();
    co_return;
}

engine::Task<void> State_ClickItemButton::OnEnterAsync() {
    // Done before the screen opens, so this reset cannot wipe anything the screen reports.
    ResetActionMenuButtonFlag();
    SwitchRoleInfo(false, false, false, false);
    Screens::OpenUseItem();
    co_return;
}

engine::Task<void> State_ClickOverButton::OnEnterAsync() {
    // Stays false while SetRoleEnd is awaited, so the trigger sees the end only when the unit's
    // action is fully closed. If SetRoleEnd throws, it remains false.
    isOver = false;
    co_await Global::ROLE->SetRoleEnd(CurrentRoleID());
    isOver = true;
}

}  // namespace Marovane::Runtime::Operate
