#pragma once
// A unit of a computer faction, with the settings its AI acts by.
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Role/Role.h"
#include "Utility/Runtime/MessageArgs.h"

namespace Marovane::Runtime {

class Robot : public Role {
public:
    Robot(bool isBoss, EM_Role lockTarget, EM_RobotActionType mainRobotActionType,
          EM_RobotActionType subRobotActionType, Vector2Int onlyMoveTarget, bool onlyMoveAutoDuel,
          int healerDistance, bool autoChangeMode, int id, int age, std::string name, EM_Gender gender,
          std::shared_ptr<SO_Role> soRole, UI_Role_View* roleView, bool isSoldier, std::string soldierSign,
          int exp, int level, EM_Faction faction, struct SeedInfo seedInfo, Vector2Int cellPos,
          int hadBeStealCount, bool hadChanged, bool isDead, bool isActive, bool isAwakened,
          const std::vector<EM_Skill>& learnedSkills)
        : Role(id, age, std::move(name), gender, std::move(soRole), roleView, isSoldier,
               std::move(soldierSign), exp, level, faction, seedInfo, cellPos, hadBeStealCount, hadChanged,
               isDead, isActive, isAwakened, learnedSkills),
          isBoss(isBoss),
          lockTarget(lockTarget),
          mainRobotActionType(mainRobotActionType),
          subRobotActionType(subRobotActionType),
          onlyMoveTarget(onlyMoveTarget),
          onlyMoveAutoDuel(onlyMoveAutoDuel),
          healerDistance(healerDistance),
          autoChangeMode(autoChangeMode) {}

    bool isBoss;
    EM_Role lockTarget;
    EM_RobotActionType mainRobotActionType;
    EM_RobotActionType subRobotActionType;
    Vector2Int onlyMoveTarget;
    bool onlyMoveAutoDuel;
    int healerDistance;
    bool autoChangeMode;
};

}  // namespace Marovane::Runtime

OSTREL_MESSAGE_BASE(Marovane::Runtime::Robot, Marovane::Runtime::Role);
