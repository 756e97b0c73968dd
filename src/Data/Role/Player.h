/*
 * Adds to the common unit record what only party units need: whether the unit is deployed and
 * whether it is temporary.
 */
#pragma once
// A unit of the player's party.
#include "Data/Role/Role.h"
#include "Utility/Runtime/MessageArgs.h"

namespace Marovane::Runtime {

class Player : public Role {
public:
    Player(bool isGoMap, bool tempRole, int id, int age, std::string name, EM_Gender gender,
           std::shared_ptr<SO_Role> soRole, UI_Role_View* roleView, bool isSoldier, std::string soldierSign,
           int exp, int level, EM_Faction faction, struct SeedInfo seedInfo, Vector2Int cellPos,
           int hadBeStealCount, bool hadChanged, bool isDead, bool isActive, bool isAwakened,
           const std::vector<EM_Skill>& learnedSkills)
        : Role(id, age, std::move(name), gender, std::move(soRole), roleView, isSoldier,
               std::move(soldierSign), exp, level, faction, seedInfo, cellPos, hadBeStealCount, hadChanged,
               isDead, isActive, isAwakened, learnedSkills),
          IsGoMap(isGoMap),
          TempRole(tempRole) {}

    // Clears the active flag alone; unlike SetEndState it leaves the cells and the idle and end
    // marks as they are.
    void SetWait() { IsActive = false; }
    // The registry renumbers the player units between levels.
    void ResetID(int newID) { ID = newID; }

    // While this is false, Robot leaves the unit out of its heal and attack candidates.
    bool IsGoMap;
    // InitRole hands this to the HP bar set-up; units that are not players pass false there.
    const bool TempRole;
};

}  // namespace Marovane::Runtime

OSTREL_MESSAGE_BASE(Marovane::Runtime::Player, Marovane::Runtime::Role);
