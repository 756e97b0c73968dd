/*
 * Resolves a tap to a unit and hands it on as the action's target. ClickedIn does the shared part,
 * the range flag and the unit lookup; each Handler then applies its action's own check and stores
 * the target only when that passes. A refused tap therefore leaves the earlier target as it was
 * and the trigger unfired.
 */
#include "Feature/Operate/Trigger_Targets.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateJoins.h"

namespace Marovane::Runtime::Operate {

namespace {

// The clicked unit when the tap hit a unit on a cell of the range whose flag is given.
std::shared_ptr<Role> ClickedIn(bool Feature_Input::*rangeFlag) {
    const Feature_Input* in = Global::INPUT;
    // Both flags are needed: a tap on an empty cell of the range, or on a unit outside it, gives
    // null.
    if (!in || !(in->*rangeFlag) || !in->IsClickRole || !Global::ROLE) return nullptr;
    return Global::ROLE->GetByID(Global::ROLE->ClickRoleID);
}

}  // namespace

bool Trigger_SelectedTarget_Awake::Handler() {
    auto target = ClickedIn(&Feature_Input::IsClickPlayerAwakeRange);
    if (!target || !target->Menu_CanBeAwakened()) return false;
    Global::OPERATE->awakeTargetRoleID = target->ID;
    return true;
}

bool Trigger_SelectedTarget_Battle::Handler() {
    auto target = ClickedIn(&Feature_Input::IsClickPlayerAttackRange);
    if (!target || !target->Menu_CanBeAttacked()) return false;
    // The duel takes the unit itself through Joins, where the other actions store an ID.
    Joins::SetAcceptor(target);
    return true;
}

bool Trigger_SelectedTarget_Heal::Handler() {
    auto target = ClickedIn(&Feature_Input::IsClickPlayerHealRange);
    if (!target || !target->Menu_CanBeHealed()) return false;
    Global::OPERATE->healTargetRoleID = target->ID;
    return true;
}

bool Trigger_SelectedTarget_Swap::Handler() {
    auto target = ClickedIn(&Feature_Input::IsClickPlayerSwapRange);
    if (!target || !target->Menu_CanBeSwapped()) return false;
    Global::OPERATE->swapTargetRoleID = target->ID;
    return true;
}

}  // namespace Marovane::Runtime::Operate
