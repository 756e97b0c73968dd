#pragma once
// Where the units on the map reach the camera, the sounds and the level events.
#include <memory>
#include <string>

#include "Data/Vector2Int.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Role;

namespace RoleJoins {

// Starts the camera's follow of a walking unit when the walk's target cell lies near the edge of
// the main camera's view (viewport x or y at most 0.2 or at least 0.8).
void FollowIfNearEdge(const std::shared_ptr<Role>& role, Vector2Int targetCell);
void EndFollow();
void PlayMoveSound(const std::string& clipID);
void StopMoveSound(const std::string& clipID);
// The level events of the end of a unit's action.
engine::Task<void> ActionEndEvents();

}  // namespace RoleJoins

}  // namespace Marovane::Runtime
