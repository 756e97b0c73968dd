#pragma once
// The recycle action (回收): a unit's experience above a base level becomes an experience gem in the
// warehouse, and the seeds it used go back there as items.
#include <memory>

#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Recycle : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::回收; }

    EM_Role roleID = EM_Role::无;
    bool isRecycleExp = false;
    int baseLevel = 0;
    bool isRecycleSeed = false;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_EXP : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::回收; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    // The gem holds (levels above baseLevel) × 100 + experience; a unit without experience gives none.
    static void RecycleExp(const SO_Action_Recycle& data, const Role& targetRole);
    static void RecycleSeed(Role& targetRole);
};

}  // namespace Marovane::Runtime::GameEvent
