#pragma once
// What the move (角色移动到指定位置) and teleport (瞬移) records share: the unit to relocate and where to.
// targetPosition is also the working destination: a to-cell run that finds the authored cell held
// writes the substitute into it, and a later run of the same loaded record starts from there.
#include <string>

#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"

namespace Marovane::Runtime {
class AssetReader;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class GameEventCheck;

struct SO_RelocateFields {
    bool currentRole = false;
    EM_Role moveRole = EM_Role::无;
    std::string moveSoldierSign;
    EM_Role targetRole = EM_Role::无;
    std::string targetSoldierSign;
    int customDistance = -1;
    Vector2Int targetPosition;

    void Read(AssetReader& reader);
    void CheckRelocate(GameEventCheck& check) const;
};

}  // namespace Marovane::Runtime::GameEvent
