/*
 * Attacks through AlertMode when something is in reach, otherwise walks and ends the unit's
 * action. The march has two stages: first toward an enemy with a real path, then, if the search
 * finds none, toward the closest enemy by plain tile distance. The two GetNearestEnemy overloads
 * serve these stages, the awaiting one by path search and the static one by distance alone.
 */
#include "Feature/Robot/ActionMode/ChargeMode.h"

#include "Feature/Feature_Map.h"
#include "Feature/Robot/ActionMode/AlertMode.h"
#include "Feature/Robot/ActionMode/Common.h"

namespace Marovane::Runtime {

using namespace RobotModes;

engine::Task<void> ChargeMode::RobotLogic() {
    co_await Charge();
}

engine::Task<void> ChargeMode::Charge() {
    const EM_RobotActionType mode = EM_RobotActionType::冲锋;
    auto me = RobotHelper::Me();
    FloodFill::Result* range = RobotHelper::InitAttackTypeRobot();
    if (!me->CanAttackRoles().empty()) {
        // The alert mode's object does the work, but the charge mode is passed on so that the log
        // lines name the mode actually running.
        co_await Global::ROBOT->Mode<AlertMode>(EM_RobotActionType::警戒)
            .AttackRoleInRange(range, mode, static_cast<int>(me->CanAttackRoles().size()));
        co_return;
    }
    std::shared_ptr<Role> enemy = co_await GetNearestEnemy();
    if (enemy) {
        std::optional<FloodFill::Node> cell = co_await RobotHelper::GetNearestNode(range, enemy);
        // Without a better cell than the current one the unit waits, and its action still ends
        // below.
        if (!cell || cell->position == me->CellPosCurrent) {
            RobotHelper::Say(
                mode, *me,
                "距离目标 " + enemy->Name + " 太远, 无法进行攻击, 且当前位置已是最近距离, 直接待机");
        } else if (me->MainRobotActionType != EM_RobotActionType::补给 ||
                   RunTimeUtil::DistanceTo(cell->position, enemy->CellPosCurrent) > 3) {
            RobotHelper::Say(mode, *me,
                             "距离目标 " + enemy->Name + " 太远, 无法进行攻击, 移动到 " +
                                 RobotHelper::Cell(cell->position) + " 位置");
            co_await RobotHelper::CameraOnMe();
            co_await RobotHelper::MoveFirst(*cell);
        } else {
            RobotHelper::Say(mode, *me,
                             "当前位置距离目标 " + enemy->Name + " [ " + RobotHelper::Cell(cell->position) +
                                 " => " + RobotHelper::Cell(enemy->CellPosCurrent) +
                                 " ] 很近, 为了避免奶妈送死, 直接待机");
        }
        co_await Global::ROLE->SetRoleEnd(me->ID);
        co_return;
    }
    // Reached when no enemy had a path. The check also protects the call below, which takes the
    // first element of the list.
    if (me->NeedAttackRoles().empty()) {
        RobotHelper::Say(mode, *me, "周围没有任何敌军, 直接待机");
        co_await Global::ROLE->SetRoleEnd(me->ID);
        co_return;
    }
    enemy = GetNearestEnemy(me->NeedAttackRoles());
    // Picks the cell by closeness to the enemy's position, since there is no path to follow.
    FloodFill::Node cell = RobotHelper::GetNearestNodeList(*range, enemy->CellPosCurrent).front();
    if (cell.position != me->CellPosCurrent) {
        RobotHelper::Say(mode, *me, "推测被地形包围, 无法进行正常寻路, 直接走曼哈顿距离检测");
        co_await RobotHelper::CameraOnMe();
        co_await RobotHelper::MoveFirst(cell);
    } else {
        RobotHelper::Say(mode, *me, "推测被地形包围, 无法进行正常寻路, 且当前距离最近, 直接待机");
    }
    co_await Global::ROLE->SetRoleEnd(me->ID);
}

engine::Task<std::shared_ptr<Role>> ChargeMode::GetNearestEnemy() {
    auto me = RobotHelper::Me();
    int count = 0;
    std::shared_ptr<Role> found;
    // A copy, so the loop does not depend on the unit's own list staying unchanged across the
    // awaits.
    const std::vector<std::shared_ptr<Role>> enemies = me->NeedAttackRoles();
    for (const auto& enemy : enemies) {
        ++count;
        co_await Global::MAP->GetMinPath(me, me->CellPosCurrent, enemy->CellPosCurrent, 666666, true);
        // The search leaves its result in a shared object, so it must be read before the next
        // search. Stopping at the first hit saves the remaining searches, and relies on the list's
        // order for nearness.
        if (!AStar::AS().aStarResult.minPath.empty()) {
            found = enemy;
            break;
        }
    }
    RobotHelper::SayCost("本次一共进行了 " + std::to_string(count) + " 次寻路, 请注意性能瓶颈!");
    co_return found;
}

// The list must not be empty. Distances 5, 3, 3 return the second unit.
std::shared_ptr<Role> ChargeMode::GetNearestEnemy(const std::vector<std::shared_ptr<Role>>& others) {
    auto me = RobotHelper::Me();
    std::shared_ptr<Role> best = others.front();
    int nearest = 999999;
    for (const auto& other : others) {
        const int d = Distance(*me, *other);
        if (d < nearest) {
            nearest = d;
            best = other;
        }
    }
    return best;
}

}  // namespace Marovane::Runtime
