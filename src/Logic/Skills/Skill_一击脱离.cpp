/*
 * Lets a player's unit move again after a duel it started, and holds back the after-duel sequence
 * until the player confirms. 决斗结束后 checks the unit, shows its range, hooks the state machine to
 * the logic update and waits for the static moveOver. The states pass data through the skill's
 * static members: the chosen cell, the position and move costs before the walk, and the confirm
 * and cancel flags. A cancel restores the saved values and returns to choosing a cell, while a
 * confirm ends the loop.
 */
#include "Logic/Skills/Skill_一击脱离.h"

#include "Algorithm/AStar.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Map/UI_MoveAfterDuel_Controller.h"
#include "UI/View/UI_Role_View.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"

namespace Logic {

using namespace Marovane::Runtime;
using Ostrel::Utility::ClassId;
using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::FSM_State;
using Ostrel::Utility::FSM_Trigger;

namespace 一击脱离 {

constexpr int POLL_MS = 24;

std::string CellText(Vector2Int c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

void CloseWindow() {
    if (Global::UI && Global::UI->UI) Global::UI->UI->Window().Close<UI_MoveAfterDuel_Controller>();
}

// Waits for a usable click. hadClicked is both the signal for the move to State_Move and a guard
// that keeps later clicks from replacing the chosen cell.
class State_WaitSelectPosition final : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        hadClicked = false;
        co_return;
    }
    void OnState() override {
        const Feature_Input* in = Global::INPUT;
        if (hadClicked || !in) return;
        // The click must be off the UI and inside the move range. A cell with a unit on it is
        // refused unless it is the current unit's own, which means staying in place.
        if (in->IsClick && !Ostrel::Utility::InputUtil::IsOnUI() && in->IsClickPlayerMoveRange &&
            (in->IsClickCurrentRole || !in->IsClickRole)) {
            // Copied at once, because the input object holds the click position of the current
            // frame only.
            Skill_一击脱离::clickedCell = {in->currentFrameClickCellPosition.x,
                                           in->currentFrameClickCellPosition.y};
            hadClicked = true;
        }
    }
    bool hadClicked = false;
};

// Walks the unit to clickedCell. Its moveOver member means that the walk is done and is separate
// from the skill's static moveOver, which ends the whole move again.
class State_Move final : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        moveOver = false;
        // A local shared_ptr keeps the unit alive across the awaits below.
        std::shared_ptr<Role> u = Skill_一击脱离::self;
        // Saved before anything moves, since State_Return puts back exactly these three values.
        Skill_一击脱离::beforePosition = u->CellPosCurrent;
        Skill_一击脱离::hadMoveCellCount = u->HadMoveCellCount;
        Skill_一击脱离::hadUseMoveCost = u->HadUseMoveCost;
        Global::MAP->ClearRange();
        const Vector2Int target = Skill_一击脱离::clickedCell;
        if (target == u->CellPosCurrent) {
            Global::ROLE->MoveNone();
        } else {
            u->UpdateFriendFactions();
            u->UpdateEnemyFactions();
            const Vector2Int from = u->CellPosCurrent;
            // The search is limited to the steps left, the same figure that ShowMoveRange drew the
            // range with.
            co_await Global::MAP->GetMinPath(u, from, target, Skill_一击脱离::RemainingSteps(*u), false);
            // With no path the unit stays where it is, but the state still finishes, so the
            // confirm window opens and the player can cancel or confirm.
            if (AStar::AS().aStarResult.movePositions.empty()) {
                DebugUtil::LogError("错误! 角色 " + u->Name + " 无法从 " + CellText(from) +
                                        " 移动到目标位置 " + CellText(target) + "!",
                                    DebugUtil::红);
            } else {
                Global::MAP->PrintMoveArrow();
                Global::ROLE->Move();
                // Move() only starts the walk, so its end is polled. A missing Global::ROLE counts
                // as finished, which keeps the wait from hanging.
                auto walked =
                    engine::WaitUntil([] { return !Global::ROLE || !Global::ROLE->IsMoving(); }, POLL_MS);
                co_await walked;
            }
        }
        // Set last: Trigger_Move reads it, and an earlier true would open the confirm window in
        // the middle of the walk.
        moveOver = true;
    }
    bool moveOver = false;
};

class State_WaitConfirm final : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        // A press made before the window opened (or left from an earlier move again) must not count.
        Skill_一击脱离::confirmFlag = false;
        Skill_一击脱离::cancelFlag = false;
        if (Global::UI && Global::UI->UI) Global::UI->UI->Window().Open<UI_MoveAfterDuel_Controller>();
        co_return;
    }
};

// Undoes the walk after a cancel and offers the range again.
class State_Return final : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        returnOver = false;
        CloseWindow();
        std::shared_ptr<Role> u = Skill_一击脱离::self;
        // Skipped when the unit never left its cell, as there is nothing to put back.
        if (u->CellPosCurrent != Skill_一击脱离::beforePosition) {
            // The view may be absent; the unit's data is restored either way.
            if (UI_Role_View* view = u->ViewRoot.get(); view && view->roleTransform)
                Global::MAP->SetRolePosition(view->roleTransform, Skill_一击脱离::beforePosition);
            u->CellPosCurrent = Skill_一击脱离::beforePosition;
            // Without these the cancelled walk would stay charged. With moveStep 5 and 2 used
            // before the walk, a walk costing 2 leaves 1 step, and restoring the 2 gives 3 again.
            u->HadMoveCellCount = Skill_一击脱离::hadMoveCellCount;
            u->HadUseMoveCost = Skill_一击脱离::hadUseMoveCost;
            // Comes after the cell is set back, so that the terrain values belong to the restored
            // cell.
            u->UpdateTerrainAttribute();
        }
        Skill_一击脱离::ShowMoveRange();
        returnOver = true;
        co_return;
    }
    bool returnOver = false;
};

class State_Stop final : public FSM_State {
public:
    using FSM_State::FSM_State;
    engine::Task<void> OnEnterAsync() override {
        CloseWindow();
        // Releases AsyncWaitMoveOver, and with it the suspended 决斗结束后.
        Skill_一击脱离::moveOver = true;
        co_return;
    }
};

// Fires while the bool member Flag of state S is true. If the trigger's current state is not an S,
// the cast gives null and it does not fire.
template <class S, bool S::*Flag>
class StateFlagTrigger : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        auto* s = dynamic_cast<S*>(SelfState);
        return s && s->*Flag;
    }
};

class Trigger_WaitSelectPosition final
    : public StateFlagTrigger<State_WaitSelectPosition, &State_WaitSelectPosition::hadClicked> {
public:
    using StateFlagTrigger::StateFlagTrigger;
};

class Trigger_Move final : public StateFlagTrigger<State_Move, &State_Move::moveOver> {
public:
    using StateFlagTrigger::StateFlagTrigger;
};

class Trigger_Return final : public StateFlagTrigger<State_Return, &State_Return::returnOver> {
public:
    using StateFlagTrigger::StateFlagTrigger;
};

class Trigger_Back final : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override { return false; }
};

class Trigger_Cancel final : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        if (!Skill_一击脱离::cancelFlag) return false;
        // The flag is used up on reading, so one press causes one transition. Trigger_Confirm does
        // the same.
        Skill_一击脱离::cancelFlag = false;
        return true;
    }
};

class Trigger_Confirm final : public FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        if (!Skill_一击脱离::confirmFlag) return false;
        Skill_一击脱离::confirmFlag = false;
        return true;
    }
};

}  // namespace 一击脱离

Skill_一击脱离::Skill_一击脱离() {
    FSM.EnableLog = true;
    初始化有限状态机();
    Trigger.Register(EM_TriggerTime::常驻增益, this, &Skill_一击脱离::常驻增益);
}

void Skill_一击脱离::初始化有限状态机() {
    using namespace 一击脱离;
    // The rows form a loop of select, move, confirm and return, and back to select. State_Stop has
    // no row leading out, so the machine rests there until 决斗结束后 stops it.
    FSM.AddMap<State_WaitSelectPosition, Trigger_WaitSelectPosition, State_Move>();
    FSM.AddMap<State_Move, Trigger_Move, State_WaitConfirm>();
    FSM.AddMap<State_WaitConfirm, Trigger_Back, State_Return>();
    FSM.AddMap<State_WaitConfirm, Trigger_Cancel, State_Return>();
    FSM.AddMap<State_WaitConfirm, Trigger_Confirm, State_Stop>();
    FSM.AddMap<State_Return, Trigger_Return, State_WaitSelectPosition>();
}

void Skill_一击脱离::常驻增益(std::shared_ptr<Role> role) {
    // Units that are not awakened get no extra 行动点 from this skill.
    if (!role || !role->IsAwakened) return;
    role->ModifierRoleAttribute(EM_RoleAttribute::行动点, SO_Skill::DB().At(ID())->modifier1.x);
}

int Skill_一击脱离::RemainingSteps(const Role& role) {
    // A unit without a job counts as having 0 steps, so the result can be 0 or below. With
    // moveStep 5 and 3 used, 2 are left.
    return (role.Job ? role.Job->moveStep : 0) - role.HadUseMoveCost;
}

// Reads the static self, which must be set first. On false the old range is already cleared, but
// neither the cursor nor the walk has been set.
bool Skill_一击脱离::ShowMoveRange() {
    Global::MAP->ClearRange();
    if (!Global::MAP->PrintMoveRange(RemainingSteps(*self))) return false;
    Global::MAP->PrintCursor(self->CellPosCurrent);
    Global::ROLE->SetRoleWalking(Global::ROLE->CurrentRoleID);
    return true;
}

engine::Task<void> Skill_一击脱离::AsyncWaitMoveOver() {
    auto over = engine::WaitUntil([] { return moveOver; }, 一击脱离::POLL_MS);
    co_await over;
}

engine::Task<void> Skill_一击脱离::决斗结束后(std::shared_ptr<Role> me) {
    if (!me || me->IsDead || me->Faction != EM_Faction::玩家) co_return;
    // Only the challenger moves again; a player's unit that was attacked leaves here.
    if (!Global::DUEL || !Global::DUEL->challenger || Global::DUEL->challenger->ID != me->ID) co_return;
    self = me;
    // Must be reset before the wait below, or the true left by an earlier move again would end
    // this one at once.
    moveOver = false;
    if (Feature_Message::MESSAGE) {
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchMenuDisplayInMap, false);
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    }
    // Leaves before the update is hooked, so there is nothing to undo on this path.
    if (!ShowMoveRange()) co_return;
    // Kept in a variable because Add and Remove need the same action.
    const auto update = Ostrel::Utility::MessageAction<>(&FSM, &Ostrel::Utility::FSM::Update);
    // The machine advances only through this hook, so it has to be in place before the wait for
    // moveOver.
    Feature_Skill::OnLogicUpdate.Add(update);
    co_await FSM.EnterState<一击脱离::State_WaitSelectPosition>();
    co_await AsyncWaitMoveOver();
    // Stopped and unhooked once the player has confirmed, so the machine is not stepped outside a
    // move again.
    FSM.Stop();
    Feature_Skill::OnLogicUpdate.Remove(update);
}

}  // namespace Logic
