#include "Data/Role/Robot.h"

#include <algorithm>

#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::RunTimeUtil;

void Robot::UpdateNeedHeal(int distance) {
    needHealRoles.clear();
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

}  // namespace Marovane::Runtime
