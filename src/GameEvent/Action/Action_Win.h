#pragma once
// The level is won: the victory banner, the camp music, the clear tips, the money and the hero's rewards.
#include <memory>
#include <string>
#include <vector>
#include "Data/Enum/EM_Item.h"
#include "Data/Reward.h"
#include "GameEvent/Logic_Action.h"

namespace Marovane::Runtime {
class AssetReader;
}

namespace Marovane::Runtime::GameEvent {

class SO_Action_Win : public SO_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::胜利; }
    void Check(GameEventCheck& check) const override;
    static std::shared_ptr<SO_Action> FromJson(AssetReader& r);

    int levelID = 0;
    int levelClearMoney = 0;
    std::vector<Reward> rewards;
    std::vector<EM_Item> rewardIDs;  // as authored; rewards[i] is rewardIDs[i]'s
};

class Logic_Action_Win : public Logic_Action {
public:
    EM_GameEvent_ActionType ActionType() const override { return EM_GameEvent_ActionType::胜利; }
    engine::Task<void> Handler(std::shared_ptr<SO_Action> soAction) override;
};

}  // namespace Marovane::Runtime::GameEvent
