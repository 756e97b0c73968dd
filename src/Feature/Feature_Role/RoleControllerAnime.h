#pragma once
// Sets a unit's map animation (idle, the four walks, the end of its action) and its drawing order.
// The unit's animator has five bool parameters, "Idle", "Walk_Up", "Walk_Down", "Walk_Horizontal"
// and "End"; after the first change exactly one of them is true. The walk art faces left: the
// right walk is the left one mirrored.
#include <memory>

#include "engine/core/Math.h"

namespace Marovane::Runtime {

class Role;

enum class EM_RoleAnimatorState : int {
    Idle = 0,
    WalkUp = 1,
    WalkDown = 2,
    WalkLeft = 3,
    WalkRight = 4,
    End = 5
};

class RoleControllerAnime {
public:
    RoleControllerAnime();

    // Idle wins over end, end over walking; a walk faces the direction (a unit vector up, down,
    // left or right). A unit without a view or sprite is logged and left alone.
    void SetRoleAnime(const std::shared_ptr<Role>& role, bool isIdle, bool isEnd,
                      engine::Vector2 direction = {});
    // Sets the flip and the five parameters of the last unit; a value outside the enumeration is an
    // argument-out-of-range error naming "newState".
    void ChangeAnimatorState(EM_RoleAnimatorState newState);

    std::shared_ptr<Role> role;
    const int hashIDIdle;
    const int hashIDUp;
    const int hashIDDown;
    const int hashIDHorizontal;
    const int hashIDEnd;
};

}  // namespace Marovane::Runtime
