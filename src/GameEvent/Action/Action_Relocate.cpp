/*
 * Loads and checks the fields that name a unit to relocate and its destination.
 */
#include "GameEvent/Action/Action_Relocate.h"

#include "DataBase/AssetReader.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

void SO_RelocateFields::Read(AssetReader& r) {
    currentRole = r.Flag("currentRole");
    moveRole = r.Enum<EM_Role>("moveRole");
    moveSoldierSign = r.Text("moveSoldierSign");
    targetRole = r.Enum<EM_Role>("targetRole");
    targetSoldierSign = r.Text("targetSoldierSign");
    // The default of -1 is also what reinforcements pass to TryGetNewPosition for the nine-ring
    // search.
    customDistance = r.Int("customDistance", -1);
    if (r.Has("targetPosition")) targetPosition = r.Cell("targetPosition");
}

void SO_RelocateFields::CheckRelocate(GameEventCheck& check) const {
    check.Role(moveRole, "moveRole");
    check.Role(targetRole, "targetRole");
}

}  // namespace Marovane::Runtime::GameEvent
