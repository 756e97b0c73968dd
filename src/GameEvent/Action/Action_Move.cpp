/*
 * Walks a unit to a cell, or next to another unit, as a scripted step. The handler remembers the
 * current unit, finds the mover and branches to MoveToRole or MoveToPosition. Both make the mover
 * current, refresh its factions, run the path search and continue into Walk. The search result in
 * AStar and the current role ID are shared state, so search, empty test and walk must keep that
 * order.
 */
#include "GameEvent/Action/Action_Move.h"

#include "Algorithm/AStar.h"
#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/Action/ActionTargets.h"
#include "GameEvent/GameEventCheck.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime::GameEvent {

using ActionTargets::Cell;
using Ostrel::Utility::DebugUtil;

std::shared_ptr<SO_Action> SO_Action_Move::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Move>();
    a->Read(r);
    return a;
}

void SO_Action_Move::Check(GameEventCheck& check) const {
    CheckRelocate(check);
}

engine::Task<void> Logic_Action_Move::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Move>(soAction);
    if (!data || !Global::ROLE) co_return;
    lastRole = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    // The handler serves nested runs too: each run restores the unit it found current.
    const std::shared_ptr<Role> restore = lastRole;
    if (std::shared_ptr<Role> me = GetMoveRole(*data)) {
        // The first field that is set decides: target character, then soldier sign, then cell. A
        // target that is named but not found does not fall back to the cell, since MoveToRole
        // returns at once on null.
        if (data->targetRole != EM_Role::无)
            co_await MoveToRole(data, me, Global::ROLE->GetByEnumID(data->targetRole));
        else if (!data->targetSoldierSign.empty())
            co_await MoveToRole(data, me, Global::ROLE->GetSoldierBySign(data->targetSoldierSign));
        else
            co_await MoveToPosition(data, me);
    }
    // Failed moves reach this line too, because they end only the inner coroutine. If no unit was
    // current at the start, nothing is restored.
    if (restore && Global::ROLE) Global::ROLE->SetCurrentRoleID(restore->ID);
    lastRole = nullptr;
}

std::shared_ptr<Role> Logic_Action_Move::GetMoveRole(const SO_Action_Move& data) {
    return ActionTargets::Find(data.currentRole, data.moveRole, data.moveSoldierSign);
}

engine::Task<void> Logic_Action_Move::MoveToPosition(std::shared_ptr<SO_Action_Move> data,
                                                     std::shared_ptr<Role> me) {
    std::shared_ptr<Role> holder;
    // An occupied cell is exchanged for another one suited to the mover's job. If none is found,
    // or the job or the event feature is missing, the move is logged and dropped.
    if (Global::ROLE->HadRole(data->targetPosition, holder)) {
        Vector2Int newPos;
        if (!me->Job || !Global::EVENT ||
            !Global::EVENT->TryGetNewPosition(data->targetPosition, *me->Job, newPos, data->customDistance)) {
            DebugUtil::Log(
                "无法移动到目标位置! 目标位置: " + Cell(data->targetPosition.x, data->targetPosition.y),
                DebugUtil::红);
            co_return;
        }
        data->targetPosition = newPos;
    }
    // Move() in Walk takes no unit argument, so the mover has to be made current beforehand.
    Global::ROLE->SetCurrentRoleID(me->ID);
    me->UpdateEnemyFactions();
    me->UpdateFriendFactions();
    if (!Global::MAP) co_return;
    co_await Global::MAP->GetMinPath(me, me->CellPosCurrent, data->targetPosition, Global::HALF_MAX, false);
    // An empty path means that the cell can't be reached; leaving here keeps Walk from starting
    // without a route.
    if (AStar::AS().aStarResult.movePositions.empty()) {
        DebugUtil::Log("目标位置被敌对角色包围! 无法进入! 目标位置: " +
                           Cell(data->targetPosition.x, data->targetPosition.y),
                       DebugUtil::红);
        co_return;
    }
    co_await Walk(me);
}

engine::Task<void> Logic_Action_Move::MoveToRole(std::shared_ptr<SO_Action_Move> data,
                                                 std::shared_ptr<Role> me, std::shared_ptr<Role> targetRole) {
    if (!targetRole) co_return;
    Global::ROLE->SetCurrentRoleID(me->ID);
    me->UpdateEnemyFactions();
    me->UpdateFriendFactions();
    // A copy, so that the search and the log line both use the cell where the target stood at this
    // moment.
    const Vector2Int around = targetRole->CellPosCurrent;
    Vector2Int newPos;
    // The target unit fills its own cell, so a place near it is requested without testing for a
    // holder first, and newPos becomes the goal of the path.
    if (!me->Job || !Global::EVENT ||
        !Global::EVENT->TryGetNewPosition(around, *me->Job, newPos, data->customDistance)) {
        DebugUtil::Log("无法移动到目标身边! 没有空闲位置! 目标位置: " + Cell(around.x, around.y),
                       DebugUtil::红);
        co_return;
    }
    if (!Global::MAP) co_return;
    co_await Global::MAP->GetMinPath(me, me->CellPosCurrent, newPos, Global::HALF_MAX, false);
    if (AStar::AS().aStarResult.movePositions.empty()) {
        DebugUtil::Log("无法寻路到空闲位置! 自身位置: " + Cell(me->CellPosCurrent.x, me->CellPosCurrent.y) +
                           ", 目标位置: " + Cell(newPos.x, newPos.y),
                       DebugUtil::红);
        co_return;
    }
    co_await Walk(me);
}

// Callers come here only with a non-empty path and after testing the map and role features.
engine::Task<void> Logic_Action_Move::Walk(std::shared_ptr<Role> me) {
    Global::MAP->PrintMoveArrow();
    Global::ROLE->Move();
    // The wait also ends if the role feature disappears, which is why it is tested again before
    // the unit is set idle. The by-value parameter keeps the unit alive meanwhile.
    auto walking = engine::WaitUntil([] { return !Global::ROLE || !Global::ROLE->IsMoving(); }, 200);
    co_await walking;
    if (Global::ROLE) Global::ROLE->SetRoleIdle(false, me->ID);
}

}  // namespace Marovane::Runtime::GameEvent
