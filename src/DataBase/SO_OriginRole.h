#pragma once
// One unit placement of a level (also used by level events to add units): which role, faction, level
// and package, and one unit on each of its cells.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Gender.h"
#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Reward.h"
#include "Data/Vector2Int.h"

namespace Marovane::Runtime {

class AssetReader;
class SO_Item;

struct SO_OriginRole {
    EM_Role id = EM_Role::无;
    EM_Faction faction = EM_Faction::无;
    int age = 0;
    int level = 0;
    bool hadChanged = false;
    std::vector<Vector2Int> positions;
    std::vector<std::shared_ptr<SO_Item>> items;
    std::vector<Reward> dropItems;
    bool isSoldier = false;
    std::string soldierSign;
    std::string soldierName;
    EM_Gender soldierGender = EM_Gender::无;
    bool tempRole = false;
    bool isBoss = false;
    EM_RobotActionType mainRobotActionType = EM_RobotActionType::无;
    EM_RobotActionType subRobotActionType = EM_RobotActionType::无;
    EM_Role lockTarget = EM_Role::无;
    bool autoChangeMode = false;
    int healerDistance = 0;
    Vector2Int onlyMoveTarget;
    // Whether the placement names its march target (a 行军 unit must: (0, 0) is a cell like any other).
    bool onlyMoveTargetGiven = false;
    bool onlyMoveAutoDuel = false;

    // As authored, resolved into items and dropItems by the linker (dropItemIDs[i] is dropItems[i]'s).
    std::vector<EM_Item> itemsID;
    std::vector<EM_Item> dropItemIDs;

    static std::shared_ptr<SO_OriginRole> FromJson(AssetReader& reader);
};

}  // namespace Marovane::Runtime
