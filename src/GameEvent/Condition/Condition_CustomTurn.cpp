/*
 * Compares the faction and number of the current turn in Global::DATA with an authored pair, and
 * both must fit.
 */
#include "GameEvent/Condition/Condition_CustomTurn.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Data.h"
#include "Feature/Global.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_CustomTurn::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_CustomTurn>();
    // The record's own defaults are passed as fallbacks, so they are the one place that defines a
    // missing field.
    c->faction = r.Enum<EM_Faction>("faction", c->faction);
    c->turnNumber = r.Int("turnNumber", c->turnNumber);
    return c;
}
void SO_Condition_CustomTurn::Check(GameEventCheck&) const {}

bool Logic_Condition_CustomTurn::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    auto data = As<SO_Condition_CustomTurn>(soCondition);
    if (!data || !Global::DATA) return false;
    // With faction 无 and turnNumber 3 this holds in turn 3 of any faction. Zero is not a wildcard:
    // it asks for a turn numbered 0.
    return (data->faction == EM_Faction::无 || data->faction == Global::DATA->CurrentTurnFaction) &&
           (data->turnNumber < 0 || data->turnNumber == Global::DATA->CurrentTurnNumber);
}

}  // namespace Marovane::Runtime::GameEvent
