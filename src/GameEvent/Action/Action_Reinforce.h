#pragma once
// The reinforcement action (援兵): level placements put onto the map one after another, each after
// the camera has reached its cell, next to a character, where the last duel's loser or winner
// stood, or on the authored cells. A benched party member of the character comes back instead of a
// copy; a computer unit placed during its own faction's turn still acts in that turn. A unit for
// which the map has no free cell it can stand on is left out.
#include <memory>
#include <optional>
#include <vector>

#include "Data/Enum/EM_Role.h"
#include "Data/Vector2Int.h"
#include "DataBase/SO_OriginRole.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_Reinforce : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::援兵; }

    EM_Role nearTargetRole = EM_Role::无;
    bool atLastDeadPosition = false;
    bool atLastKillerPosition = false;
    std::vector<std::shared_ptr<SO_OriginRole>> originRoleList;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_Reinforce : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::援兵; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;

    // Where a unit of the placement goes when cellPosition is wanted: the cell itself when nobody
    // holds it, else the nearest usable cell for the unit's job in the nine rings around it, else the
    // nearest one further out; none when the whole map has none (the unit is then left out, logged).
    std::optional<Vector2Int> GeneratePosition(const SO_OriginRole& originRole, Vector2Int cellPosition) const;
    // The camera onto the cell, then the unit: a benched party member of the character, or a new one.
    static engine::Task<void> GenerateRole(std::shared_ptr<SO_OriginRole> originRole,
                                           Vector2Int cellPosition);

private:
    engine::Task<void> Place(std::shared_ptr<SO_OriginRole> originRole, Vector2Int wanted);
};

}  // namespace Marovane::Runtime::GameEvent
