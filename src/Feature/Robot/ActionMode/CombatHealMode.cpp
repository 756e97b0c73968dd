/*
 * Chooses between healing and the unit's secondary mode by how badly the weakest reachable ally is
 * hurt. It borrows the HealingSupportMode object from the robot's registry for both picking the
 * patient and healing, and adds only the threshold.
 */
#include "Feature/Robot/ActionMode/CombatHealMode.h"

#include "Feature/Robot/ActionMode/HealingSupportMode.h"
#include "Feature/Robot/ActionMode/Secondary.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using namespace RobotModes;

engine::Task<void> CombatHealMode::RobotLogic() {
    auto me = RobotHelper::Me();
    auto* supply =
        dynamic_cast<HealingSupportMode*>(Global::ROBOT->robotActions.At(EM_RobotActionType::补给).get());
    if (!supply) {
        RobotHelper::SayImpossible("错误! 补给对应的类不是 HealingSupportMode!");
        co_return;
    }
    const EM_RobotActionType sub = SecondaryOf(*me);
    me->UpdateFriendFactions();
    me->UpdateNeedHeal(me->HealerDistance);
    bool hasTarget = false;
    int percent = 0;
    std::shared_ptr<Role> patient;
    FloodFill::Result* range = nullptr;
    // GetHealTarget falls back to this list when nobody is reachable and takes its first element,
    // so it must not be called while the list is empty.
    if (!me->NeedHealRoles().empty()) {
        me->UpdateActionRange(Feature_Data::EM_RoleAction::Heal);
        range = RobotHelper::MoveRangeOf(me, me->Job ? me->Job->moveStep : 0);
        me->UpdateCanHeal(*range);
        patient = supply->GetHealTarget(hasTarget, percent);
    }
    const std::string count = std::to_string(me->NeedHealRoles().size());
    // A patient can come back with hasTarget false: someone needs healing but is out of reach.
    // This mode does not walk toward them.
    if (!patient || !hasTarget) {
        RobotHelper::Say(ActionType(), *me, "周围没有需要治疗的同伴, 执行次要逻辑: " + ToString(sub));
        co_await Global::ROBOT->Mode(sub).RobotLogic();
    } else if (percent < 50) {
        RobotHelper::Say(ActionType(), *me,
                         "周围有 " + count + " 个需要治疗的同伴, 并且可以进行治疗, 执行补给逻辑");
        co_await supply->Healing(range, patient);
    } else {
        RobotHelper::Say(ActionType(), *me,
                         "周围有 " + count + " 个需要治疗的同伴, 但是血量损失 " +
                             std::to_string(100 - percent) + "%, 无需治疗, 执行次要逻辑: " + ToString(sub));
        co_await Global::ROBOT->Mode(sub).RobotLogic();
    }
}

}  // namespace Marovane::Runtime
