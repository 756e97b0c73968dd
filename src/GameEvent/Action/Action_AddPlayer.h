#pragma once
// The party action (新增玩家角色): new members join the player's party off the map, one per cell of
// each placement; they get their map view when a level places them.
#include <memory>
#include <vector>

#include "DataBase/SO_OriginRole.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}  // namespace Marovane::Runtime

namespace Marovane::Runtime::GameEvent {

class SO_Action_AddPlayer : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::新增玩家角色; }

    std::vector<std::shared_ptr<SO_OriginRole>> roles;

    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& reader);
};

class Logic_Action_AddPlayer : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::新增玩家角色; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
