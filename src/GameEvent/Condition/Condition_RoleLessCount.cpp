/*
 * Counts a faction's living units afresh on each call, over players and robots together, and
 * compares the total with the record's limit once its turn has come.
 */
#include "GameEvent/Condition/Condition_RoleLessCount.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Condition> SO_Condition_RoleLessCount::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Condition_RoleLessCount>();
    c->turnNumber = r.Int("turnNumber");
    c->faction = r.Enum<EM_Faction>("faction");
    c->roleCount = r.Int("roleCount");
    return c;
}
void SO_Condition_RoleLessCount::Check(GameEventCheck&) const {}

bool Logic_Condition_RoleLessCount::IsTrigger(std::shared_ptr<SO_Condition> soCondition) {
    auto data = As<SO_Condition_RoleLessCount>(soCondition);
    if (!data || !Global::DATA || !Global::ROLE) return false;
    if (Global::DATA->CurrentTurnNumber < data->turnNumber) return false;
    int count = 0;
    // A player must have IsGoMap set as well as be alive; a robot only has to be alive.
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && !p->IsDead && p->Faction == data->faction) ++count;
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (!r->IsDead && r->Faction == data->faction) ++count;
    // The limit is inclusive: with roleCount 2, totals of 0 to 2 hold and 3 does not.
    return count <= data->roleCount;
}

}  // namespace Marovane::Runtime::GameEvent
