// The registry's side of walking: which unit walks along which path, the counters of its turn, the
// walk in place of a selected unit and putting a view on a cell at once.
#include "Algorithm/AStar.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Role/RoleJoins.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

void Feature_Role::Move() {
    const AStar::Result& path = AStar::AS().aStarResult;
    if (path.moveDirections.empty()) return;
    std::shared_ptr<Role> role = GetByID(CurrentRoleID);
    if (!role) return;
    role->HadMoveCellCount = static_cast<int>(path.moveDirections.size());
    role->HadUseMoveCost += path.usedCost;
    const Vector2Int target = path.movePositions.empty() ? role->CellPosCurrent : path.movePositions.back();
    RoleJoins::FollowIfNearEdge(role, target);
    moveController.Move(role, animeController, path.moveDirections);
}

void Feature_Role::MoveNone() {
    moveController.MoveNone(GetByID(CurrentRoleID), animeController);
}

void Feature_Role::Teleport(const std::shared_ptr<Role>& role, Vector2Int cell) {
    moveController.Teleport(role, cell);
}

void Feature_Role::SetRoleWalking(int id) {
    std::shared_ptr<Role> role = Find(id);
    if (!role) return;
    const EM_Job job = role->Job ? role->Job->id : EM_Job::无;
    const bool facingRight =
        job == EM_Job::游侠 || job == EM_Job::英雄 || job == EM_Job::法皇 || job == EM_Job::邪神;
    animeController.SetRoleAnime(role, false, false,
                                 facingRight ? engine::Vector2{1, 0} : engine::Vector2{-1, 0});
}

}  // namespace Marovane::Runtime
