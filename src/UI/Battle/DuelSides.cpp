/*
 * Decides the left and right unit of the current duel from the factions of challenger and
 * acceptor, and stores the result in the shared Feature_Duel.
 */
#include "UI/Battle/DuelSides.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {
bool PlayerSide(EM_Faction f) {
    return f == EM_Faction::玩家 || f == EM_Faction::友方;
}
}  // namespace

bool DuelSides::ChallengerOnLeft(EM_Faction challenger, EM_Faction acceptor) {
    // The challenger is tested first, so it stands left even when both units are on the player's
    // side.
    if (PlayerSide(challenger)) return true;
    if (PlayerSide(acceptor)) return false;
    // Two computer factions remain: an enemy challenging a neutral unit stands right.
    return challenger == EM_Faction::中立;
}

bool DuelSides::Assign() {
    Feature_Duel& duel = *Global::DUEL;
    if (!duel.challenger || !duel.acceptor) return false;
    const EM_Faction c = duel.challenger->Faction;
    const EM_Faction a = duel.acceptor->Faction;
    // Both factions are checked before either side is written, so a failure never leaves one side
    // changed.
    if (c == EM_Faction::无) {
        DebugUtil::LogError("错误, Challenger 角色的阵营没有初始化!", DebugUtil::红);
        return false;
    }
    if (a == EM_Faction::无) {
        DebugUtil::LogError("错误, Acceptor 角色的阵营没有初始化!", DebugUtil::红);
        return false;
    }
    const bool left = ChallengerOnLeft(c, a);
    duel.leftRole = left ? duel.challenger : duel.acceptor;
    duel.rightRole = left ? duel.acceptor : duel.challenger;
    return true;
}

}  // namespace Marovane::Runtime
