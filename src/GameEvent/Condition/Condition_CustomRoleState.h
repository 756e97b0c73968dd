/*
 * Declares the record of a dead-or-alive test and its handler, whose IsTrigger hands the record to
 * one private check for each way of naming units.
 */
#pragma once
// Holds when units (a whole faction, every soldier of a sign, one soldier, or units of some characters) are
// dead, or alive, as asked.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Condition.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Condition_CustomRoleState : public SO_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomRoleState;
    }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Condition> FromJson(AssetReader& r);

    // The state asked for: true wants dead units, false wants living ones.
    bool isDead = false;
    // Selects the fields that are read: allFaction and allSoldierSign when set, soldierSign and
    // role when clear.
    bool isAll = false;
    // Anything but 无 takes precedence over allSoldierSign.
    EM_Faction allFaction = EM_Faction::无;
    std::string allSoldierSign;
    std::string soldierSign;
    // The entries are alternatives, read only when isAll is false and soldierSign is empty.
    std::vector<EM_Role> role;
};

class Logic_Condition_CustomRoleState : public Logic_Condition {
public:
    EM_GameEvent_ConditionType ConditionType() const override {
        return EM_GameEvent_ConditionType::CustomRoleState;
    }
    bool IsTrigger(std::shared_ptr<SO_Condition> soCondition) override;

    // Refilled by CheckAllSoldier and not emptied afterwards, so between calls it still shares
    // ownership of the soldiers found last.
    std::vector<std::shared_ptr<Role>> targetRoles;

private:
    bool CheckAll(const SO_Condition_CustomRoleState& data);
    bool CheckAllFaction(const SO_Condition_CustomRoleState& data) const;
    // Not const, because it refills targetRoles; CheckAll calls it and so cannot be const either.
    bool CheckAllSoldier(const SO_Condition_CustomRoleState& data);
    bool CheckSoldier(const SO_Condition_CustomRoleState& data) const;
    bool CheckRole(const SO_Condition_CustomRoleState& data) const;
    // Requires a non-empty data.role, since it compares with the first entry only.
    static bool CheckRoleSingle(const SO_Condition_CustomRoleState& data, const Role& unit);
    static bool CheckRoleAny(const SO_Condition_CustomRoleState& data, const Role& unit);
};

}  // namespace Marovane::Runtime::GameEvent
