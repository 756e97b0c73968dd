/*
 * Loads the faction change record and hands the matching units to ChangeFaction of Global::ROLE.
 * isSoldier picks the path: set, the soldiers of the sign are gathered first and then changed one
 * by one; clear, one character is looked up. On both paths a unit already in the target faction is
 * left alone.
 */
#include "GameEvent/Action/Action_ChangeFaction.h"

#include "DataBase/AssetReader.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_ChangeFaction::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_ChangeFaction>();
    a->isSoldier = r.Flag("isSoldier");
    a->soldierSign = r.Text("soldierSign");
    a->roleID = r.Enum<EM_Role>("roleID");
    a->changeFactionData = r.Object("changeFactionData", [](AssetReader& c) {
        ChangeFactionData d;
        d.targetFaction = c.Enum<EM_Faction>("targetFaction");
        d.tempRole = c.Flag("tempRole");
        d.isBoss = c.Flag("isBoss");
        d.mainRobotActionType = c.Enum<EM_RobotActionType>("mainRobotActionType");
        d.subRobotActionType = c.Enum<EM_RobotActionType>("subRobotActionType");
        d.lockTarget = c.Enum<EM_Role>("lockTarget");
        // Without the key the cell keeps its default.
        if (c.Has("onlyMoveTarget")) d.onlyMoveTarget = c.Cell("onlyMoveTarget");
        d.onlyMoveAutoDuel = c.Flag("onlyMoveAutoDuel");
        d.healerDistance = c.Int("healerDistance");
        d.autoChangeMode = c.Flag("autoChangeMode");
        return d;
    });
    return a;
}

void SO_Action_ChangeFaction::Check(GameEventCheck& check) const {
    check.Role(roleID, "roleID");
    check.Role(changeFactionData.lockTarget, "changeFactionData.lockTarget");
    check.SecondaryMode(changeFactionData.subRobotActionType, "changeFactionData.subRobotActionType");
}

engine::Task<void> Logic_Action_ChangeFaction::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_ChangeFaction>(soAction);
    if (!data || !Global::ROLE) co_return;
    // A reference into the record, which data keeps alive until the coroutine ends.
    const ChangeFactionData& change = data->changeFactionData;
    if (data->isSoldier) {
        soldiers.clear();
        Global::ROLE->GetSoldierListBySign(data->soldierSign, soldiers);
        // The walk runs over the collected list, not over the units of Global::ROLE, which
        // ChangeFaction alters.
        for (const auto& unit : soldiers)
            if (unit->Faction != change.targetFaction) Global::ROLE->ChangeFaction(unit, change);
        // Drops the list's hold on the units, which would otherwise last until the next soldier
        // run or the end of this object.
        soldiers.clear();
        co_return;
    }
    std::shared_ptr<Role> unit = Global::ROLE->GetByEnumID(data->roleID);
    if (unit && unit->Faction != change.targetFaction) Global::ROLE->ChangeFaction(unit, change);
}

}  // namespace Marovane::Runtime::GameEvent
