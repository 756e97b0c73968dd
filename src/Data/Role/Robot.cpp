/*
 * Refills the candidate lists a computer unit chooses its targets from. The "need" lists come
 * first, filtered from the registry by faction and state; the "can" lists are then cut from them
 * by reach. A "can" update therefore works on whatever the last "need" update left, and must
 * follow it within the same decision.
 */
#include "Data/Role/Robot.h"

#include <algorithm>

#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::RunTimeUtil;

void Robot::UpdateNeedHeal(int distance) {
    needHealRoles.clear();
    // The list is already cleared, so without a registry it ends up empty rather than stale.
    if (!Global::ROLE) return;
    auto wants = [&](const Role& unit) {
        return !unit.IsDead &&
               std::find(FriendFactions.begin(), FriendFactions.end(), unit.Faction) !=
                   FriendFactions.end() &&
               unit.Hp < unit.九维生命值上限 &&
               RunTimeUtil::DistanceTo(unit.CellPosCurrent, CellPosCurrent) <= distance;
    };
    for (const auto& player : Global::ROLE->Players().Values())
        if (player->IsGoMap && wants(*player)) needHealRoles.push_back(player);
    for (const auto& robot : Global::ROLE->Robots().Values())
        if (wants(*robot)) needHealRoles.push_back(robot);
}

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The argument from must not be the same list as into, which is emptied before from is read.
void Robot::FillReachable(const std::vector<std::shared_ptr<Role>>& from, const FloodFill::Result& moveRange,
                          std::vector<std::shared_ptr<Role>>& into) {
    into.clear();
    if (!Global::ROLE) return;
    auto self = std::static_pointer_cast<Role>(shared_from_this());
    // The cells of the range that no other unit holds, in range order: the same for every unit of
    // the list, so they are found once rather than once per unit.
    static std::vector<Vector2Int> freeCells;
    // The buffer is static and shared by all robots, so leftovers of the previous call must go
    // first.
    freeCells.clear();
    for (const auto& node : moveRange.canMoveNodeList)
        if (!Global::ROLE->HadOtherRole(self, node.position)) freeCells.push_back(node.position);
    // The order of from is kept, so attack candidates stay sorted nearest first.
    for (const auto& unit : from)
        for (const Vector2Int cell : freeCells)
            if (Contains(ActionRange, RunTimeUtil::DistanceTo(cell, unit->CellPosCurrent))) {
                into.push_back(unit);
                // One fitting cell is enough; going on would list the unit once per cell.
                break;
            }
}

void Robot::UpdateCanHeal(const FloodFill::Result& moveRange) {
    FillReachable(needHealRoles, moveRange, canHealRoles);
}

void Robot::UpdateNeedAttack() {
    needAttackRoles.clear();
    if (!Global::ROLE) return;
    auto enemy = [&](const Role& unit) {
        return !unit.IsDead &&
               std::find(EnemyFactions.begin(), EnemyFactions.end(), unit.Faction) != EnemyFactions.end();
    };
    for (const auto& player : Global::ROLE->Players().Values())
        if (player->IsGoMap && enemy(*player)) needAttackRoles.push_back(player);
    for (const auto& robot : Global::ROLE->Robots().Values())
        if (enemy(*robot)) needAttackRoles.push_back(robot);
    // Equal distances keep the registry's order (the order is free there; a stable one is testable).
    std::stable_sort(needAttackRoles.begin(), needAttackRoles.end(), [&](const auto& a, const auto& b) {
        // Distances are measured from the current cell, so the order goes stale once this unit
        // moves.
        return RunTimeUtil::DistanceTo(a->CellPosCurrent, CellPosCurrent) <
               RunTimeUtil::DistanceTo(b->CellPosCurrent, CellPosCurrent);
    });
}

// ActionRange is a list of exact distances, not a maximum: with only 2 in it, a neighbour at
// distance 1 is not attackable.
void Robot::UpdateCanAttackWithoutMove() {
    canAttackRoles.clear();
    for (const auto& unit : needAttackRoles)
        if (Contains(ActionRange, RunTimeUtil::DistanceTo(unit->CellPosCurrent, CellPosCurrent)))
            canAttackRoles.push_back(unit);
}

// Shares canAttackRoles with UpdateCanAttackWithoutMove, so the later of the two calls decides its
// contents.
void Robot::UpdateCanAttack(const FloodFill::Result& moveRange) {
    FillReachable(needAttackRoles, moveRange, canAttackRoles);
}

}  // namespace Marovane::Runtime
