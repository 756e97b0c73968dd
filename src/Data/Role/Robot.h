#pragma once
// A unit of a computer faction (ally, enemy, neutral): a unit record with the settings its AI acts
// by and the four candidate lists the action modes refill before each decision. The settings come
// from the level's placement, a save record or a faction change; the save writer reads them back.
// The lists hold units of the registry without owning their place in it; they mean something only
// within the decision that refilled them and are never saved.
#include <memory>
#include <string>
#include <vector>

#include "Algorithm/FloodFill.h"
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
          LockTarget(lockTarget),
          MainRobotActionType(mainRobotActionType),
          SubRobotActionType(subRobotActionType),
          HealerDistance(healerDistance),
          OnlyMoveTarget(onlyMoveTarget),
          OnlyMoveAutoDuel(onlyMoveAutoDuel),
          AutoChangeMode(autoChangeMode),
          isBoss(isBoss) {}

    bool IsBoss() const { return isBoss; }

    // The character this unit goes for (its target priority grows by 999); 无 for none.
    EM_Role LockTarget;
    // The mode the turn driver runs for the unit, and its place in the faction's acting order.
    EM_RobotActionType MainRobotActionType;
    // Run by the heal modes when there is nobody to heal.
    EM_RobotActionType SubRobotActionType;
    // Manhattan radius within which a healer looks for patients.
    int HealerDistance;
    // The cell the march mode heads for.
    Vector2Int OnlyMoveTarget;
    // Whether the march mode still duels on the way and on arrival.
    bool OnlyMoveAutoDuel;
    // Whether a hold mode turns into charge once the unit is in a duel.
    bool AutoChangeMode;

    const std::vector<std::shared_ptr<Role>>& NeedHealRoles() const { return needHealRoles; }
    // Refills NeedHealRoles: the deployed player units, then the computer units, that are alive, of
    // one of this unit's friendly factions (as last computed), below their maximum HP and within the
    // Manhattan distance; the unit itself counts when it is hurt.
    void UpdateNeedHeal(int distance);
    const std::vector<std::shared_ptr<Role>>& CanHealRoles() const { return canHealRoles; }
    // Refills CanHealRoles: those of NeedHealRoles for which some node of the range not held by
    // another unit lies at a distance of ActionRange (the heal distances) from the patient.
    void UpdateCanHeal(const FloodFill::Result& moveRange);
    const std::vector<std::shared_ptr<Role>>& NeedAttackRoles() const { return needAttackRoles; }
    // Refills NeedAttackRoles: deployed living player units, then living computer units, of an enemy
    // faction (as last computed), nearest first.
    void UpdateNeedAttack();
    const std::vector<std::shared_ptr<Role>>& CanAttackRoles() const { return canAttackRoles; }
    // Refills CanAttackRoles with those of NeedAttackRoles at an attack distance from this cell.
    void UpdateCanAttackWithoutMove();
    // Refills CanAttackRoles with those of NeedAttackRoles at an attack distance from some free node.
    void UpdateCanAttack(const FloodFill::Result& moveRange);
    // Empties the four lists (the registry drops a unit it removes for good, so that no list of
    // another unit keeps it alive through this one).
    void ClearCandidates() {
        needHealRoles.clear();
        canHealRoles.clear();
        needAttackRoles.clear();
        canAttackRoles.clear();
    }

protected:
    std::vector<std::shared_ptr<Role>> needHealRoles;
    std::vector<std::shared_ptr<Role>> canHealRoles;
    std::vector<std::shared_ptr<Role>> needAttackRoles;
    std::vector<std::shared_ptr<Role>> canAttackRoles;

private:
    // Those of the list that some free node of the range reaches at a distance of ActionRange.
    void FillReachable(const std::vector<std::shared_ptr<Role>>& from, const FloodFill::Result& moveRange,
                       std::vector<std::shared_ptr<Role>>& into);

    bool isBoss;
};

}  // namespace Marovane::Runtime

OSTREL_MESSAGE_BASE(Marovane::Runtime::Robot, Marovane::Runtime::Role);
