/*
 * Loads the follow record and applies it to Global::CAMERA, deciding by the flag first: cleared,
 * it ends the follow without reading the targets; set, it looks up the character and then the
 * sign.
 */
#include "GameEvent/Action/Action_CameraLookAt.h"

#include "DataBase/AssetReader.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventCheck.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_CameraLookAt::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_CameraLookAt>();
    a->forceLookAt = r.Flag("forceLookAt");
    a->targetRole = r.Enum<EM_Role>("targetRole");
    a->targetSoldierSign = r.Text("targetSoldierSign");
    return a;
}
void SO_Action_CameraLookAt::Check(GameEventCheck& check) const {
    check.Role(targetRole, "targetRole");
}

engine::Task<void> Logic_Action_CameraLookAt::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_CameraLookAt>(soAction);
    if (!data || !Global::CAMERA) co_return;
    if (!data->forceLookAt) {
        Global::CAMERA->EndForceLookAt();
        co_return;
    }
    // Tested only here, since ending a follow needs no unit lookup.
    if (!Global::ROLE) co_return;
    if (data->targetRole != EM_Role::无) {
        if (auto unit = Global::ROLE->GetByEnumID(data->targetRole)) {
            Global::CAMERA->StartForceLookAt(unit);
            co_return;
        }
    }
    // Also reached when a character is set but has no unit, so the sign serves as a fallback; if
    // neither is found, no follow is started.
    if (!data->targetSoldierSign.empty())
        if (auto unit = Global::ROLE->GetSoldierBySign(data->targetSoldierSign))
            Global::CAMERA->StartForceLookAt(unit);
}

}  // namespace Marovane::Runtime::GameEvent
