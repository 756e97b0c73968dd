/*
 * Picks one unit by the record's selectors and passes it through a chain of filters: faction,
 * required character, excluded character, listed cells, then column and row bounds. The first
 * filter that fails ends the test. A filter left at its neutral value (无, an empty cell list, a
 * cleared split flag) rejects nothing, so a record that sets no filter holds as soon as its unit
 * is found.
 */
#include "GameEvent/Condition/Condition_CustomPosition.h"

#include <algorithm>

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "GameEvent/Condition/ConditionHelpers.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_CustomPosition::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_CustomPosition>();
    c->isCurrentRole = r.Flag("isCurrentRole");
    c->customRole = r.Enum<EM_Role>("customRole");
    c->customSoldier = r.Text("customSoldier");
    c->faction = r.Enum<EM_Faction>("faction");
    c->targetRole = r.Enum<EM_Role>("targetRole");
    c->notTargetRole = r.Enum<EM_Role>("notTargetRole");
    c->targetPosition = r.CellList("targetPosition");
    c->上下分割 = r.Flag("上下分割");
    c->左右分割 = r.Flag("左右分割");
    // A range that is absent from the JSON keeps the record's default; it matters only when the
    // matching split flag is set.
    if (r.Has("xRange")) c->xRange = r.Cell("xRange");
    if (r.Has("yRange")) c->yRange = r.Cell("yRange");
    return c;
}
void SO_Condition_CustomPosition::Check(GameEventCheck& check) const {
    check.Role(customRole, "customRole");
    check.Role(targetRole, "targetRole");
    check.Role(notTargetRole, "notTargetRole");
}

std::shared_ptr<Role> Logic_Condition_CustomPosition::GetTargetRole(
    const SO_Condition_CustomPosition& data) const {
    if (!Global::ROLE) return nullptr;
    if (data.isCurrentRole) return Global::ROLE->GetByID(Global::ROLE->CurrentRoleID);
    if (data.customRole != EM_Role::无) return Global::ROLE->GetByEnumID(data.customRole);
    return Global::ROLE->GetSoldierBySign(data.customSoldier);
}

// The x and y of a range are its low and high ends, not coordinates, and both ends are included:
// with 左右分割 set and xRange (3, 6), columns 3 and 6 pass while 2 and 7 fail. Each flag turns on its
// own axis, so both together bound a rectangle.
bool Logic_Condition_CustomPosition::RangeFlag(const SO_Condition_CustomPosition& data, Vector2Int cell) {
    if (data.左右分割 && (cell.x < data.xRange.x || cell.x > data.xRange.y)) return false;
    if (data.上下分割 && (cell.y < data.yRange.x || cell.y > data.yRange.y)) return false;
    return true;
}

bool Logic_Condition_CustomPosition::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    auto data = As<SO_Condition_CustomPosition>(soCondition);
    if (!data) return false;
    auto unit = GetTargetRole(*data);
    if (!unit) return false;
    EM_Role character = RoleCharacter(*unit);
    if (data->faction != EM_Faction::无 && unit->Faction != data->faction) return false;
    if (data->targetRole != EM_Role::无 && character != data->targetRole) return false;
    if (data->notTargetRole != EM_Role::无 && character == data->notTargetRole) return false;
    const auto& cells = data->targetPosition;
    // The cell list and the bounds add up: a unit on a listed cell is still refused when it is
    // outside an enabled range.
    if (!cells.empty() && std::find(cells.begin(), cells.end(), unit->CellPosCurrent) == cells.end())
        return false;
    return RangeFlag(*data, unit->CellPosCurrent);
}

}  // namespace Marovane::Runtime::GameEvent
