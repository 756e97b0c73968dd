#pragma once
// The kill action (杀死指定角色): a unit's HP to 0, then its death on the map; the action completes
// after the death events it sets off and the death animation.
#include <memory>
#include <string>

#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Kill : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::杀死指定角色; }

    EM_Role killRole = EM_Role::无;
    std::string killSoldierSign;
    bool hpAnime = true;
    float hpAnimeTime = 1.5f;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_Kill : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::杀死指定角色; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    static std::shared_ptr<Role> GetKillTarget(const SO_Action_Kill& data);
};

}  // namespace Marovane::Runtime::GameEvent
