/*
 * Lists the possible attacks and carries out the best one. AttackRoleInRange collects candidates
 * target by target, one for each distance that has a cell to strike from, gives them weapons, then
 * moves if needed and starts the duel. The candidate list and weapon cache are members reused
 * between calls, and ChargeMode runs the same method on this mode's object.
 */
#include "Feature/Robot/ActionMode/AlertMode.h"

#include "Feature/Robot/ActionMode/Common.h"

namespace Marovane::Runtime {

using namespace RobotModes;

engine::Task<void> AlertMode::RobotLogic() {
    auto me = RobotHelper::Me();
    FloodFill::Result* range = RobotHelper::InitAttackTypeRobot();
    if (me->CanAttackRoles().empty()) {
        RobotHelper::Say(ActionType(), *me, "周围没有可以攻击的敌军, 维持警戒, 原地待机");
        co_await Global::ROLE->SetRoleEnd(me->ID);
        co_return;
    }
    co_await AttackRoleInRange(range, ActionType(), static_cast<int>(me->CanAttackRoles().size()));
}

engine::Task<void> AlertMode::AttackRoleInRange(FloodFill::Result* moveRange, EM_RobotActionType actionType,
                                                int targetCount) {
    auto me = RobotHelper::Me();
    co_await RobotHelper::CameraOnMe();
    // The list outlives the call, so candidates of an earlier unit would compete here if it were
    // not emptied.
    rangePriorityList.clear();
    for (int i = 0; i < targetCount; ++i) {
        UpdateRangePriority(*moveRange, i);
        UpdateBestWeaponPerRange();
    }
    if (rangePriorityList.empty()) co_return;
    size_t best = 0;
    // The strict comparison keeps the earliest candidate on a tie: priorities 30, 45, 45 choose
    // the second. The weapon's score is not part of this comparison; it only picks the weapon
    // within a candidate.
    for (size_t i = 1; i < rangePriorityList.size(); ++i)
        if (IsLarger(rangePriorityList[i], rangePriorityList[best])) best = i;
    // Copied out, so the choice holds through the awaits below whatever happens to the member
    // list.
    RobotRangePriorityData choice = rangePriorityList[best];
    const std::string head =
        "周围有 " + std::to_string(targetCount) + " 个敌军可以攻击, 选择攻击 " + choice.other->Name;
    if (choice.needMove) {
        RobotHelper::Say(actionType, *me, head + ", 且为了收益最大化, 移动后攻击");
        co_await RobotHelper::MoveFirst(*choice.targetNode);
    } else {
        RobotHelper::Say(actionType, *me, head + ", 且为了收益最大化, 直接原地攻击");
    }
    co_await RobotHelper::RobotActionDuel(choice.weapon, me, choice.other);
}

void AlertMode::UpdateRangePriority(const FloodFill::Result& moveRange, int otherIndex) {
    auto me = RobotHelper::Me();
    auto target = me->CanAttackRoles()[otherIndex];
    me->UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    target->UpdateActionRange(Feature_Data::EM_RoleAction::Attack);
    // The distances are the acting unit's, not the target's, and are tried from the last entry to
    // the first, which also settles ties between them.
    const std::vector<int> distances = me->ActionRange;
    for (auto d = distances.rbegin(); d != distances.rend(); ++d) {
        RobotRangePriorityData candidate;
        candidate.other = target;
        candidate.range = *d;
        int weight = 0;
        auto node = RobotHelper::GetNodeAtDistance(moveRange, target->CellPosCurrent, *d, weight);
        // A distance with no cell to strike from adds no candidate.
        if (!node) continue;
        candidate.targetNode = node;
        candidate.needMove = node->position != me->CellPosCurrent;
        // The weight comes from the cell search, so the cell counts too: a role priority of 40
        // with weight 5 scores 45.
        candidate.priority = RobotHelper::GetRolePriority(me, target, *d) + weight;
        rangePriorityList.push_back(candidate);
    }
}

void AlertMode::UpdateBestWeaponPerRange() {
    auto me = RobotHelper::Me();
    for (auto& candidate : rangePriorityList) {
        WeaponsInRange(*me, candidate.range, weaponCache);
        if (weaponCache.empty()) {
            RobotHelper::SayImpossible(NoWeaponAt(candidate.range));
            continue;
        }
        // A floor for the first comparison; on equal values the earlier weapon in table order
        // stays.
        int best = -999999;
        for (const auto& weapon : weaponCache) {
            const int value =
                candidate.priority + RobotHelper::GetWeaponPriority(me, candidate.other, weapon);
            if (value > best) {
                best = value;
                candidate.weapon = weapon;
            }
        }
    }
}

}  // namespace Marovane::Runtime
