/*
 * Moves one unit to a cell or next to another unit, without a walk. Handler finds the unit and
 * picks the destination rule; TeleportToRole or TeleportToPosition settles the cell in the
 * record's targetPosition, and Teleport reads it from there to perform the move. The moved unit is
 * made the current one for the duration, and Handler puts the earlier one back at the end.
 */
#include "GameEvent/Action/Action_Teleport.h"

#include "Data/Role/Role.h"
#include "DataBase/AssetReader.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/Action/ActionTargets.h"
#include "GameEvent/GameEventCheck.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime::GameEvent {

using ActionTargets::Cell;
using Ostrel::Utility::DebugUtil;

std::shared_ptr<SO_Action> SO_Action_Teleport::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Teleport>();
    a->Read(r);
    return a;
}

void SO_Action_Teleport::Check(GameEventCheck& check) const {
    CheckRelocate(check);
}

engine::Task<void> Logic_Action_Teleport::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Teleport>(soAction);
    if (!data || !Global::ROLE) co_return;
    lastRole = Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    // A local owner keeps the earlier unit alive across the awaits below, independent of the
    // lastRole member.
    const std::shared_ptr<Role> restore = lastRole;
    if (std::shared_ptr<Role> self = GetTeleportRole(*data)) {
        // A target character wins over a target soldier sign, and targetPosition is used when
        // neither is given.
        if (data->targetRole != EM_Role::无)
            co_await TeleportToRole(data, self, Global::ROLE->GetByEnumID(data->targetRole));
        else if (!data->targetSoldierSign.empty())
            co_await TeleportToRole(data, self, Global::ROLE->GetSoldierBySign(data->targetSoldierSign));
        else
            co_await TeleportToPosition(data, self);
    }
    // Runs on the failed paths as well, because the helpers return here after logging.
    // Global::ROLE is tested again since it may have changed during the waits.
    if (restore && Global::ROLE) Global::ROLE->SetCurrentRoleID(restore->ID);
    lastRole = nullptr;
}

std::shared_ptr<Role> Logic_Action_Teleport::GetTeleportRole(const SO_Action_Teleport& data) {
    return ActionTargets::Find(data.currentRole, data.moveRole, data.moveSoldierSign);
}

engine::Task<void> Logic_Action_Teleport::TeleportToPosition(std::shared_ptr<SO_Action_Teleport> data,
                                                             std::shared_ptr<Role> self) {
    Global::ROLE->SetCurrentRoleID(self->ID);
    std::shared_ptr<Role> holder;
    if (Global::ROLE->HadRole(data->targetPosition, holder)) {
        Vector2Int newPos;
        // The wanted cell is held, so a substitute is searched for the unit's job; customDistance
        // controls the search, and its default of -1 leaves the range automatic. On failure the
        // unit stays put and targetPosition is unchanged.
        if (!self->Job || !Global::EVENT ||
            !Global::EVENT->TryGetNewPosition(data->targetPosition, *self->Job, newPos,
                                              data->customDistance)) {
            DebugUtil::Log(
                "无法移动到目标位置! 目标位置: " + Cell(data->targetPosition.x, data->targetPosition.y),
                DebugUtil::红);
            co_return;
        }
        data->targetPosition = newPos;
    }
    co_await Teleport(data, self);
}

engine::Task<void> Logic_Action_Teleport::TeleportToRole(std::shared_ptr<SO_Action_Teleport> data,
                                                         std::shared_ptr<Role> self,
                                                         std::shared_ptr<Role> other) {
    // A target that was not found ends the action without a message, before the current unit is
    // changed.
    if (!other) co_return;
    Global::ROLE->SetCurrentRoleID(self->ID);
    // The search starts from the target's cell at this moment, so running the record again follows
    // a target that has moved.
    const Vector2Int around = other->CellPosCurrent;
    Vector2Int newPos;
    if (!self->Job || !Global::EVENT ||
        !Global::EVENT->TryGetNewPosition(around, *self->Job, newPos, data->customDistance)) {
        DebugUtil::Log("无法移动到目标身边! 没有空闲位置! 目标位置: " + Cell(around.x, around.y),
                       DebugUtil::红);
        co_return;
    }
    data->targetPosition = newPos;
    co_await Teleport(data, self);
}

// Expects targetPosition to be settled already. The shared pointers are taken by value, so the
// coroutine itself keeps the record and the unit alive while it is suspended.
engine::Task<void> Logic_Action_Teleport::Teleport(std::shared_ptr<SO_Action_Teleport> data,
                                                   std::shared_ptr<Role> self) {
    Global::ROLE->Teleport(self, data->targetPosition);
    self->CellPosCurrent = data->targetPosition;
    co_await engine::DelayRealtime(100);
    // The services are tested again after the pause, and the camera follows last, reading the cell
    // the unit now has.
    if (Global::ROLE) Global::ROLE->SetRoleIdle(false, self->ID);
    if (Global::CAMERA) co_await Global::CAMERA->AsyncForceMove(self->CellPosCurrent);
}

}  // namespace Marovane::Runtime::GameEvent
