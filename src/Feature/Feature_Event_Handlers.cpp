// The level-event feature's handler tables: one handler per action kind and per condition kind, in
// this order. A new kind adds its line here and its record reader's line in GameEventKinds.cpp.
#include "Feature/Feature_Event.h"
#include "GameEvent/Action/Action_CameraLookAt.h"
#include "GameEvent/Action/Action_CameraMove.h"
#include "GameEvent/Action/Action_ChangeMusic.h"
#include "GameEvent/Action/Action_EnterPrepare.h"
#include "GameEvent/Action/Action_LevelCondition.h"
#include "GameEvent/Action/Action_LevelEvent.h"
#include "GameEvent/Action/Action_Lose.h"
#include "GameEvent/Action/Action_Reward.h"
#include "GameEvent/Action/Action_Story.h"
#include "GameEvent/Action/Action_Study.h"
#include "GameEvent/Action/Action_SwitchMask.h"
#include "GameEvent/Action/Action_Tip.h"
#include "GameEvent/Action/Action_Win.h"
// #include "GameEvent/Action/Action_Reinforce.h"
// #include "GameEvent/Action/Action_AddPlayer.h"
// #include "GameEvent/Action/Action_Retreat.h"
// #include "GameEvent/Action/Action_Move.h"
// #include "GameEvent/Action/Action_Teleport.h"
// #include "GameEvent/Action/Action_ChangeAttribute.h"
// #include "GameEvent/Action/Action_Kill.h"
// #include "GameEvent/Action/Action_End.h"
// #include "GameEvent/Action/Action_Recycle.h"
// #include "GameEvent/Action/Action_ChangeFaction.h"
// #include "GameEvent/Action/Action_ChangeAI.h"
// #include "GameEvent/Action/Action_Duel.h"
#include "GameEvent/Condition/Condition_CustomPosition.h"
#include "GameEvent/Condition/Condition_CustomRoleAtDuel.h"
#include "GameEvent/Condition/Condition_CustomRoleState.h"
#include "GameEvent/Condition/Condition_CustomTurn.h"
#include "GameEvent/Condition/Condition_DeadRoleState.h"
#include "GameEvent/Condition/Condition_DuelRoleState.h"
#include "GameEvent/Condition/Condition_LevelEventState.h"
#include "GameEvent/Condition/Condition_RoleLessCount.h"

namespace Marovane::Runtime {

using namespace ::Marovane::Runtime::GameEvent;

void Feature_Event::OnAdd() {
    gameEventActions.Clear();
    RegisterLogicAction<Logic_Action_Story>();
    // RegisterLogicAction<Logic_Action_Reinforce>();
    RegisterLogicAction<Logic_Action_Tip>();
    RegisterLogicAction<Logic_Action_Reward>();
    RegisterLogicAction<Logic_Action_Win>();
    RegisterLogicAction<Logic_Action_Lose>();
    // RegisterLogicAction<Logic_Action_ChangeAI>();
    RegisterLogicAction<Logic_Action_EnterPrepare>();
    // RegisterLogicAction<Logic_Action_Retreat>();
    // RegisterLogicAction<Logic_Action_AddPlayer>();
    RegisterLogicAction<Logic_Action_ChangeMusic>();
    RegisterLogicAction<Logic_Action_SwitchMask>();
    // RegisterLogicAction<Logic_Action_ChangeFaction>();
    RegisterLogicAction<Logic_Action_CameraMove>();
    // RegisterLogicAction<Logic_Action_Move>();
    RegisterLogicAction<Logic_Action_CameraLookAt>();
    // RegisterLogicAction<Logic_Action_ChangeAttribute>();
    // RegisterLogicAction<Logic_Action_Kill>();
    // RegisterLogicAction<Logic_Action_Teleport>();
    // RegisterLogicAction<Logic_Action_End>();
    RegisterLogicAction<Logic_Action_LevelEvent>();
    RegisterLogicAction<Logic_Action_LevelCondition>();
    // RegisterLogicAction<Logic_Action_Duel>();
    RegisterLogicAction<Logic_Action_Study>();
    // RegisterLogicAction<Logic_Action_EXP>();

    gameEventTriggers.Clear();
    RegisterLogicCondition<Logic_Condition_CustomRoleAtDuel>();
    RegisterLogicCondition<Logic_Condition_CustomPosition>();
    RegisterLogicCondition<Logic_Condition_CustomRoleState>();
    RegisterLogicCondition<Logic_Condition_CustomTurn>();
    RegisterLogicCondition<Logic_Condition_RoleLessCount>();
    RegisterLogicCondition<Logic_Condition_DeadRoleState>();
    RegisterLogicCondition<Logic_Condition_LevelEventState>();
    RegisterLogicCondition<Logic_Condition_DuelRoleState>();
}

}  // namespace Marovane::Runtime
