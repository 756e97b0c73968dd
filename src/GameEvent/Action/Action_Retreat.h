#pragma once
// The retreat action (撤退): units leave the map, or the game for good (their packages optionally
// into the warehouse): the player's dead soldiers, every unit of a faction or sign, or characters.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Retreat : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::撤退; }

    bool isDeadSoliderOfPlayer = false;
    bool isAll = false;
    EM_Faction faction = EM_Faction::无;
    std::string soldierSign;
    std::vector<EM_Role> roles;
    bool disappearForever = false;
    bool recycleItem = false;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_Retreat : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::撤退; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    void DeadSoliderOfPlayer(const SO_Action_Retreat& data);
    void All(const SO_Action_Retreat& data);
    void Single(const SO_Action_Retreat& data);
    static void Disappear(const SO_Action_Retreat& data, const std::shared_ptr<Role>& targetRole);

private:
    std::vector<std::shared_ptr<Role>> targetRoles;
};

}  // namespace Marovane::Runtime::GameEvent
