/*
 * Turns the click flags and the unit registry into yes-or-no answers for the state machine.
 * Missing input, turn data, settings or registry reads as not fired, except that a forced
 * selection needs no input.
 */
#include "Feature/Operate/Trigger_Clicks.h"

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Global.h"
#include "Utility/Runtime/Input/InputUtil.h"

namespace Marovane::Runtime::Operate {

using Ostrel::Utility::InputUtil;

namespace {

bool TerrainTapped() {
    const Feature_Input* in = Global::INPUT;
    // A tap that lands on the UI over the map does not count as terrain.
    return in && in->IsClick && in->IsClickTerrain && !InputUtil::IsOnUI();
}

}  // namespace

bool Trigger_SelectTerrain::Handler() {
    return TerrainTapped();
}

bool Trigger_NoSelectTarget::Handler() {
    return TerrainTapped();
}

bool Trigger_SelectMoveRange::Handler() {
    // A unit on the tapped range cell blocks the move unless it is the current unit, so a tap on
    // the mover itself can still pass.
    const Feature_Input* in = Global::INPUT;
    return in && in->IsClick && !InputUtil::IsOnUI() && in->IsClickPlayerMoveRange &&
           (!in->IsClickRole || in->IsClickCurrentRole);
}

bool Trigger_MoveOver::Handler() {
    return Global::ROLE && !Global::ROLE->IsMoving();
}

bool Trigger_SelectRoleControllable::Handler() {
    const bool fire = forceTrigger || (Global::INPUT && Global::INPUT->IsClickControllableRole);
    // A real click uses up a pending force as well, so one request cannot fire again later.
    if (fire) forceTrigger = false;
    return fire;
}

bool Trigger_SelectRoleUnControllable::Handler() {
    const bool fire = forceTrigger || (Global::INPUT && Global::INPUT->IsClickUnControllableRole);
    if (fire) forceTrigger = false;
    return fire;
}

bool Trigger_AutoExitPlayerTurn::Handler() {
    if (!Global::DATA || Global::DATA->CurrentTurnFaction != EM_Faction::玩家) return false;
    if (!Global::SETTING || !Global::SETTING->SetData().自动结束) return false;
    if (!Global::ROLE || Global::ROLE->CountActivePlayer() != 0) return false;
    // Left set, the request would still fire Trigger_ExitPlayerTurn after this exit.
    if (Global::OPERATE) Global::OPERATE->playerTurnOver = false;
    return true;
}

}  // namespace Marovane::Runtime::Operate
