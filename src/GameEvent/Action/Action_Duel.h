#pragma once
// The scripted duel (决斗): one unit attacks another through the computer's duel path, with the
// challenger's weapon in range of highest priority against the acceptor. Both must be alive and on
// the map; otherwise the action logs and ends.
#include <memory>
#include <string>
#include <vector>

#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Role.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
class Item;
class Role;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Duel : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::决斗; }

    EM_Role challenger = EM_Role::无;
    EM_Faction challengerFaction = EM_Faction::无;
    std::string challengerSoldierSign;
    EM_Role acceptor = EM_Role::无;
    EM_Faction acceptorFaction = EM_Faction::无;
    std::string acceptorSoldierSign;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_Duel : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::决斗; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    // The first player unit, else the first computer unit, of the character and faction.
    static std::shared_ptr<Role> GetChallenger(const SO_Action_Duel& data);
    // The same, the soldier sign also equal to the record's.
    static std::shared_ptr<Role> GetAcceptor(const SO_Action_Duel& data);
    // The challenger's weapon for the duel: of those in range, the one of highest priority.
    std::shared_ptr<Item> PickWeapon(const std::shared_ptr<Role>& challenger,
                                     const std::shared_ptr<Role>& acceptor);

private:
    std::vector<std::shared_ptr<Item>> weaponInRangeCache;
};

}  // namespace Marovane::Runtime::GameEvent
