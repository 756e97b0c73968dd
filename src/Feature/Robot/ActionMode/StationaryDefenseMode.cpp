/*
 * Attacks from the unit's present cell, or ends its action when nothing is in reach.
 * StationaryDefense refreshes the attack data, has a target scored when there are several, picks a
 * weapon for the distance and passes both to the shared duel routine. It is separate from
 * RobotLogic so that OnlyMoveMode can run it after a walk.
 */
#include "Feature/Robot/ActionMode/StationaryDefenseMode.h"

#include "Feature/Robot/ActionMode/Common.h"

namespace Marovane::Runtime {

using namespace RobotModes;

engine::Task<void> StationaryDefenseMode::RobotLogic() {
    co_await StationaryDefense();
}

engine::Task<void> StationaryDefenseMode::StationaryDefense() {
    const EM_RobotActionType mode = EM_RobotActionType::固守;
    auto me = RobotHelper::Me();
    // A march may have just changed the unit's cell, so the attack data is refreshed before
    // CanAttackRoles is read.
    me->UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    me->UpdateEnemyFactions();
    me->UpdateNeedAttack();
    me->UpdateCanAttackWithoutMove();
    const auto& targets = me->CanAttackRoles();
    if (targets.empty()) {
        RobotHelper::Say(mode, *me, "周围没有可以攻击的敌军, 固守原地, 待机");
        co_await Global::ROLE->SetRoleEnd(me->ID);
        co_return;
    }
    co_await RobotHelper::CameraOnMe();
    std::shared_ptr<Role> target;
    // A lone target needs no scoring; rolePriorityCache then keeps its older content.
    if (targets.size() == 1) {
        target = targets.front();
        RobotHelper::Say(mode, *me, "周围只有一个可攻击的敌军, 直接攻击 " + target->Name);
    } else {
        target = SearchAttackTarget();
        RobotHelper::Say(mode, *me,
                         "周围有 " + std::to_string(targets.size()) + " 个敌军, 选择攻击 " + target->Name);
    }
    myWeapon = GetBestWeaponByRange(target);
    // The duel routine also ends the unit's action, so no SetRoleEnd follows here.
    co_await RobotHelper::RobotActionDuel(myWeapon, me, target);
}

std::shared_ptr<Role> StationaryDefenseMode::SearchAttackTarget() {
    auto me = RobotHelper::Me();
    const auto& targets = me->CanAttackRoles();
    rolePriorityCache.clear();
    for (const auto& target : targets)
        rolePriorityCache.push_back(RobotHelper::GetRolePriority(me, target, Distance(*me, *target)));
    // Scores share their index with targets. The strict comparison keeps the earlier one on ties:
    // 120, 150, 150 picks index 1. The list must not be empty, which StationaryDefense checks
    // first.
    size_t best = 0;
    for (size_t i = 1; i < rolePriorityCache.size(); ++i)
        if (rolePriorityCache[i] > rolePriorityCache[best]) best = i;
    return targets[best];
}

std::shared_ptr<Item> StationaryDefenseMode::GetBestWeaponByRange(const std::shared_ptr<Role>& other) {
    auto me = RobotHelper::Me();
    const int d = Distance(*me, *other);
    WeaponsInRange(*me, d, weaponCache);
    if (weaponCache.size() == 1) return weaponCache.front();
    if (weaponCache.empty()) {
        RobotHelper::SayImpossible(NoWeaponAt(d));
        return nullptr;
    }
    std::shared_ptr<Item> best;
    // Starts far below 0 so that a weapon worth 0 can still be chosen.
    int bestValue = -999999;
    for (const auto& weapon : weaponCache) {
        const int value = RobotHelper::GetWeaponPriority(me, other, weapon);
        if (value > bestValue) {
            bestValue = value;
            best = weapon;
        }
    }
    return best;
}

}  // namespace Marovane::Runtime
