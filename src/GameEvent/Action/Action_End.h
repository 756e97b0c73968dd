#pragma once
// The end action (待机): a unit ends its action for the turn; the action completes after the
// action-end events that this sets off.
#include <memory>
#include <string>

#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_End : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::待机; }

    EM_Role roleID = EM_Role::无;
    std::string soldierSign;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_End : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::待机; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    static std::shared_ptr<Role> GetTarget(const SO_Action_End& data);
};

}  // namespace Marovane::Runtime::GameEvent
