#pragma once
// The teleport action (瞬移): a unit is put at once on a cell, or on the first free cell around
// another unit, then the camera moves onto it; the unit that was current before is current again.
#include <memory>

#include "GameEvent/Action/Action_Relocate.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Teleport : public SO_Action, public SO_RelocateFields {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::瞬移; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_Teleport : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::瞬移; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    static std::shared_ptr<Role> GetTeleportRole(const SO_Action_Teleport& data);
    static engine::Task<void> TeleportToRole(std::shared_ptr<SO_Action_Teleport> data,
                                             std::shared_ptr<Role> self, std::shared_ptr<Role> other);
    static engine::Task<void> TeleportToPosition(std::shared_ptr<SO_Action_Teleport> data,
                                                 std::shared_ptr<Role> self);
    // The unit onto the record's targetPosition, 100 ms, idle and ready, the camera onto it.
    static engine::Task<void> Teleport(std::shared_ptr<SO_Action_Teleport> data, std::shared_ptr<Role> self);

private:
    std::shared_ptr<Role> lastRole;
};

}  // namespace Marovane::Runtime::GameEvent
