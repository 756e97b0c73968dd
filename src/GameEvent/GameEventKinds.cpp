// The reader's table of kinds: one line per record class, by the suffix of its name. A new kind adds
// its line here and its handler's line in Feature_Event_Handlers.cpp.
#include "GameEvent/GameEventKinds.h"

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

namespace Marovane::Runtime::GameEvent {

const std::vector<ActionKind>& ActionKinds() {
    static const std::vector<ActionKind> kinds = {
        {"Story", &SO_Action_Story::FromJson},
        {"Tip", &SO_Action_Tip::FromJson},
        {"Reward", &SO_Action_Reward::FromJson},
        {"Win", &SO_Action_Win::FromJson},
        {"Lose", &SO_Action_Lose::FromJson},
        {"EnterPrepare", &SO_Action_EnterPrepare::FromJson},
        {"ChangeMusic", &SO_Action_ChangeMusic::FromJson},
        {"SwitchMask", &SO_Action_SwitchMask::FromJson},
        {"CameraMove", &SO_Action_CameraMove::FromJson},
        {"CameraLookAt", &SO_Action_CameraLookAt::FromJson},
        {"LevelEvent", &SO_Action_LevelEvent::FromJson},
        {"LevelCondition", &SO_Action_LevelCondition::FromJson},
        {"Study", &SO_Action_Study::FromJson},
        // {"Reinforce", &SO_Action_Reinforce::FromJson},
        // {"AddPlayer", &SO_Action_AddPlayer::FromJson},
        // {"Retreat", &SO_Action_Retreat::FromJson},
        // {"Move", &SO_Action_Move::FromJson},
        // {"Teleport", &SO_Action_Teleport::FromJson},
        // {"ChangeAttribute", &SO_Action_ChangeAttribute::FromJson},
        // {"Kill", &SO_Action_Kill::FromJson},
        // {"End", &SO_Action_End::FromJson},
        // {"Recycle", &SO_Action_Recycle::FromJson},
        // {"ChangeFaction", &SO_Action_ChangeFaction::FromJson},
        // {"ChangeAI", &SO_Action_ChangeAI::FromJson},
        // {"Duel", &SO_Action_Duel::FromJson},
    };
    return kinds;
}

const std::vector<ConditionKind>& ConditionKinds() {
    static const std::vector<ConditionKind> kinds = {
        {"CustomTurn", &SO_Condition_CustomTurn::FromJson},
        {"CustomPosition", &SO_Condition_CustomPosition::FromJson},
        {"CustomRoleState", &SO_Condition_CustomRoleState::FromJson},
        {"CustomRoleAtDuel", &SO_Condition_CustomRoleAtDuel::FromJson},
        {"RoleLessCount", &SO_Condition_RoleLessCount::FromJson},
        {"DeadRoleState", &SO_Condition_DeadRoleState::FromJson},
        {"LevelEventState", &SO_Condition_LevelEventState::FromJson},
        {"DuelRoleState", &SO_Condition_DuelRoleState::FromJson},
    };
    return kinds;
}

}  // namespace Marovane::Runtime::GameEvent
