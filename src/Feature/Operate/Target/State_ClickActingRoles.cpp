// What each targeting state stores first: the challenger of the duel, the healer, the swapping unit
// (the awakening unit is the current unit itself).
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"
#include "Feature/Operate/OperateJoins.h"
#include "Feature/Operate/Target/State_ClickDuelButton.h"
#include "Feature/Operate/Target/State_ClickHealButton.h"
#include "Feature/Operate/Target/State_ClickSwapButton.h"

namespace Marovane::Runtime::Operate {

void State_ClickDuelButton::SetActingRole() {
    Joins::SetChallenger(CurrentRole());
}

void State_ClickHealButton::SetActingRole() {
    Global::OPERATE->doHealRoleID = CurrentRoleID();
}

void State_ClickSwapButton::SetActingRole() {
    Global::OPERATE->doSwapRoleID = CurrentRoleID();
}

}  // namespace Marovane::Runtime::Operate
