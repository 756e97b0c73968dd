#pragma once
// The computer factions' turn driver: the units of the faction whose turn it is, in acting order,
// and the position of the next one. The turn flow calls UpdateRobot once a frame while a faction's
// units are driven: one unit starts its action per call, and after the last OnFactionTurnEnd is sent.
// The action modes join it with the enemy AI; until then a unit's action ends at once.
#include <memory>
#include <vector>

#include "Feature/Feature_Base.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Robot;

class Feature_Robot : public Feature_Base {
public:
    void OnAdd() override { robotIndex = 0; }

    // Does nothing while a unit's action runs. A unit that died, was deactivated or removed before
    // its slot came is skipped (its slot costs the call).
    void UpdateRobot();

    std::vector<std::shared_ptr<Robot>> robots;
    int robotIndex = 0;
    bool isRunningAI = false;

private:
    engine::Task<void> Action(std::shared_ptr<Robot> robot);
};

}  // namespace Marovane::Runtime
