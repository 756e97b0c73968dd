#pragma once
// Items given to a unit (the current one, by character or by soldier sign) with its tip and reward window.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Reward.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_Reward : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::奖励道具; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    bool isCurrentRole = false;
    EM_Role role = EM_Role::无;
    std::string soldierSign;
    std::vector<Reward> rewards;
    std::vector<EM_Item> rewardIDs;  // as authored; rewards[i] is rewardIDs[i]'s
};

class Logic_Action_Reward : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::奖励道具; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
