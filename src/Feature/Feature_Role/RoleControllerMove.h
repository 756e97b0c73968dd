#pragma once
// Walks one unit at a time along a list of one-cell legs at its job's speed (cells per second; the
// fast speed with the setting 高速移动), facing each leg. A leg ends on the first frame the view has
// passed its target (strictly); the view then snaps onto the target, the unit's cell becomes the
// cell entered and that cell's range overlay goes. At most one leg ends per frame.
//
// One cell is one world unit and a view stands on its cell's centre; the common parent of the unit
// views has no x or y offset, so a view's local and world x and y coincide.
#include <memory>
#include <vector>

#include "Data/Vector2Int.h"
#include "engine/core/Math.h"

namespace Marovane::Runtime {

class Role;
class RoleControllerAnime;

class RoleControllerMove {
public:
    void Move(const std::shared_ptr<Role>& role, RoleControllerAnime& anime,
              const std::vector<Vector2Int>& moveDirections);
    // Every frame, from the registry's frame update.
    void Update(RoleControllerAnime& anime);
    void MoveNone(const std::shared_ptr<Role>& role, RoleControllerAnime& anime);
    // Puts the view at once on the cell's centre; the unit's cell is left for the caller to set.
    void Teleport(const std::shared_ptr<Role>& role, Vector2Int cell);

    int moveIndex = 0;
    float moveSpeed = 0;
    std::shared_ptr<Role> currentRole;
    engine::Vector2 startPosition;
    engine::Vector2 targetPosition;
    std::vector<engine::Vector2> directions;
    bool isMoving = false;

private:
    void SetNextTarget(RoleControllerAnime& anime);
    void Over(RoleControllerAnime& anime);
};

}  // namespace Marovane::Runtime
