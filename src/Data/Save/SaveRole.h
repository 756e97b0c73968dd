#pragma once
// One unit in a save slot, player or computer. The fields and their order are the save format; the
// last seven are a computer unit's AI settings (the writer stores fixed values for player units).
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Save/SaveEnums.h"
#include "Data/Save/SaveItem.h"
#include "Data/Save/SaveReward.h"
#include "Data/Save/SaveVector2Int.h"
#include "Data/Role/SeedInfo.h"

namespace Marovane::Runtime {

struct SaveRole {
    EM_Role databaseID = EM_Role::无;
    EM_Gender gender = EM_Gender::无;
    std::string roleName;
    int32_t age = 0;
    int32_t hp = 0;
    int32_t level = 0;
    int32_t exp = 0;
    bool isActive = false;
    bool isDead = false;
    bool isAwakened = false;
    bool isSoldier = false;
    std::string soldierSign;
    bool hadChanged = false;
    EM_Faction faction = EM_Faction::无;
    SaveVector2Int cellPos;
    int32_t hadBeStealCount = 0;
    SeedInfo seedInfo;
    std::vector<SaveItem> package;
    std::vector<SaveReward> drops;
    std::vector<EM_Skill> learnedSkills;
    bool isGoMap = false;
    bool tempRole = false;
    bool isBoss = false;
    EM_RobotActionType mainRobotActionType = EM_RobotActionType::无;
    EM_RobotActionType subRobotActionType = EM_RobotActionType::无;
    EM_Role lockTarget = EM_Role::无;
    bool autoChangeMode = false;
    int32_t healerDistance = 0;
    SaveVector2Int onlyMoveTarget;
    bool onlyMoveAutoDuel = false;

    bool operator==(const SaveRole&) const = default;
};

}  // namespace Marovane::Runtime
