#pragma once
// What every action mode's source file uses: the acting unit and the registries it acts through.
#include <algorithm>
#include <string>

#include "Data/Role/Item.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace Marovane::Runtime::RobotModes {

using Ostrel::Utility::RunTimeUtil;

inline int Distance(const Role& a, const Role& b) {
    return RunTimeUtil::DistanceTo(a.CellPosCurrent, b.CellPosCurrent);
}
inline bool Has(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// The unit's usable attack weapons, in table order, that reach the distance.
inline void WeaponsInRange(const Role& unit, int distance, std::vector<std::shared_ptr<Item>>& into) {
    into.clear();
    for (const auto& [id, weapon] : unit.UsableAttackWeapons)
        if (weapon->InRange(distance)) into.push_back(weapon);
}
inline std::string NoWeaponAt(int distance) {
    return "错误! 计算武器优先级的时候, 范围 " + std::to_string(distance) +
           " 中没有合适的武器! 理论上不会出现此情况, 请检查!";
}

}  // namespace Marovane::Runtime::RobotModes
