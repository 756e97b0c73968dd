#pragma once
// The computer factions' turns: ally, enemy and neutral in that order, each only when it has living
// active units. For such a faction: the turn banner; when it closes, terrain healing, the resets,
// the turn-start level events and the aura moments; then the faction's units, in the order of
// SortRobot, are handed one a frame to the computer-unit driver, which sends OnFactionTurnEnd after
// the last. When the queue of factions runs out the turn number has grown and the player's turn
// comes back.
#include <memory>
#include <vector>

#include "Feature/Operate/OperateState.h"

namespace Marovane::Runtime {
class Robot;
}

namespace Marovane::Runtime::Operate {

class State_EnterRobotTurn final : public OperateState {
public:
    struct HealerData {
        std::shared_ptr<Robot> healer;
        int healCount = 0;
    };

    using OperateState::OperateState;
    void OnState() override;
    engine::Task<void> OnEnterAsync() override;
    engine::Task<void> OnExitAsync() override;
    void OnRobotTurnAnimeEnd();
    void OnFactionTurnEnd();

    // Fills the driver's list with the current faction's living active computer units, in acting
    // order; whether there is any.
    bool TryGetRobotsInFaction();
    // The acting order: healers with patients, fewest patients first; then march, charge, alert,
    // hold and idle units; healers without patients last. Ties keep the list's order.
    void SortRobot();
    void ClassifyRobot();

    bool isInTurnAnime = false;
    bool isInAIFaction = false;
    std::vector<HealerData> healRobots;
    std::vector<std::shared_ptr<Robot>> otherRobots;

private:
    engine::Task<void> FactionTurnStart();
};

}  // namespace Marovane::Runtime::Operate
