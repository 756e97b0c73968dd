/*
 * Loads the camera move record and runs it, picking one destination from three: the character's
 * cell, the cell stored in the record, or the cell of a soldier found by sign.
 */
#include "GameEvent/Action/Action_CameraMove.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_CameraMove::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_CameraMove>();
    a->targetRole = r.Enum<EM_Role>("targetRole");
    a->targetSoldierSign = r.Text("targetSoldierSign");
    if (r.Has("targetPosition")) a->targetPosition = r.Cell("targetPosition");
    return a;
}
void SO_Action_CameraMove::Check(GameEventCheck& check) const {
    check.Role(targetRole, "targetRole");
}

engine::Task<void> Logic_Action_CameraMove::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_CameraMove>(soAction);
    if (!data || !Global::CAMERA || !Global::ROLE) co_return;
    // A set character closes the other two ways: if it has no unit, no move is made, even when a
    // sign or a cell is given.
    if (data->targetRole != EM_Role::无) {
        if (auto unit = Global::ROLE->GetByEnumID(data->targetRole))
            co_await Global::CAMERA->AsyncForceMove(unit->CellPosCurrent);
    } else if (data->targetSoldierSign.empty()) {
        // The stored cell counts only with neither character nor sign; a sign that finds no
        // soldier does not fall back to it.
        co_await Global::CAMERA->AsyncForceMove(data->targetPosition);
    } else if (auto unit = Global::ROLE->GetSoldierBySign(data->targetSoldierSign)) {
        co_await Global::CAMERA->AsyncForceMove(unit->CellPosCurrent);
    }
}

}  // namespace Marovane::Runtime::GameEvent
