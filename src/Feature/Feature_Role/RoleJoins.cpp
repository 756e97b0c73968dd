#include "Feature/Feature_Role/RoleJoins.h"

namespace Marovane::Runtime::RoleJoins {

void FollowIfNearEdge(const std::shared_ptr<Role>&, Vector2Int) {}
void EndFollow() {}
void PlayMoveSound(const std::string&) {}
void StopMoveSound(const std::string&) {}
engine::Task<void> ActionEndEvents() {
    co_return;
}

}  // namespace Marovane::Runtime::RoleJoins
