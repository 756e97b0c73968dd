/*
 * Marches the acting unit along the path to its OnlyMoveTarget, then either hands over to the hold
 * logic or ends its action. The path search leaves its result in the shared AStar object, and
 * GetFarthestNodeInMinPath matches that path against this turn's move range. Charge,
 * StationaryDefense and SetRoleEnd are alternative endings, so one run reaches just one of them.
 */
#include "Feature/Robot/ActionMode/OnlyMoveMode.h"

#include "Feature/Feature_Map.h"
#include "Feature/Robot/ActionMode/ChargeMode.h"
#include "Feature/Robot/ActionMode/Common.h"
#include "Feature/Robot/ActionMode/StationaryDefenseMode.h"

namespace Marovane::Runtime {

using namespace RobotModes;

engine::Task<void> OnlyMoveMode::RobotLogic() {
    const EM_RobotActionType mode = ActionType();
    auto me = RobotHelper::Me();
    auto& hold = Global::ROBOT->Mode<StationaryDefenseMode>(EM_RobotActionType::固守);
    if (me->CellPosCurrent == me->OnlyMoveTarget) {
        if (me->OnlyMoveAutoDuel) {
            RobotHelper::Say(mode, *me, "已到达行军目的地, 可发起决斗, 执行 '固守' 逻辑!");
            co_await hold.StationaryDefense();
        } else {
            RobotHelper::Say(mode, *me, "已到达行军目的地, 不可发起决斗, 直接待机");
            co_await Global::ROLE->SetRoleEnd(me->ID);
        }
        co_return;
    }
    FloodFill::Result* range = RobotHelper::InitAttackTypeRobot();
    // The budget is far above a turn's steps, so the path can lead past what the unit reaches now.
    co_await Global::MAP->GetMinPath(me, me->CellPosCurrent, me->OnlyMoveTarget, 666666, true);
    std::optional<FloodFill::Node> cell = GetFarthestNodeInMinPath(AStar::AS().aStarResult, *range);
    if (!cell) {
        co_await Global::ROBOT->Mode<ChargeMode>(EM_RobotActionType::冲锋).Charge();
        co_return;
    }
    co_await RobotHelper::CameraOnMe();
    co_await RobotHelper::MoveFirst(*cell);
    const std::string head =
        "目的地为 " + RobotHelper::Cell(me->OnlyMoveTarget) + ", 移动到 " + RobotHelper::Cell(cell->position);
    if (me->OnlyMoveAutoDuel) {
        RobotHelper::Say(mode, *me, head + ", 可发起决斗, 执行 '固守' 逻辑!");
        co_await hold.StationaryDefense();
    } else {
        RobotHelper::Say(mode, *me, head + ", 不可发起决斗, 直接待机");
        co_await Global::ROLE->SetRoleEnd(me->ID);
    }
}

std::optional<FloodFill::Node> OnlyMoveMode::GetFarthestNodeInMinPath(const AStar::Result& minPath,
                                                                      const FloodFill::Result& moveRange) {
    auto me = RobotHelper::Me();
    // Searching from the target end makes the first match the farthest. If the range covers path
    // cells 1 to 4 and another unit holds cell 4, cell 3 is returned.
    for (auto cell = minPath.movePositions.rbegin(); cell != minPath.movePositions.rend(); ++cell) {
        for (const auto& node : moveRange.canMoveNodeList)
            if (node.position == *cell) {
                if (!Global::ROLE->HadOtherRole(me, *cell)) return node;
                // Leaves the inner loop alone: an occupied cell sends the search on to the next
                // nearer path cell.
                break;
            }
    }
    return std::nullopt;
}

}  // namespace Marovane::Runtime
