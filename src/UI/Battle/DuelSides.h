#pragma once
// Which unit of a duel stands on which side, the same on the duel preparation page and on the duel
// page: the player's side (玩家, 友方) always stands left; between two computer factions a neutral
// challenger stands left and an enemy one right.
#include <memory>

#include "Data/Enum/EM_Faction.h"

namespace Marovane::Runtime {

class Role;

struct DuelSides {
    // Whether the challenger of factions (challenger, acceptor) stands left; neither may be 无.
    static bool ChallengerOnLeft(EM_Faction challenger, EM_Faction acceptor);
    // Sets Feature_Duel.leftRole and rightRole from its challenger and acceptor; a faction 无 logs
    // "错误, Challenger 角色的阵营没有初始化!" (or Acceptor) and leaves the sides as they were.
    // Returns whether sides were assigned.
    static bool Assign();
};

}  // namespace Marovane::Runtime
