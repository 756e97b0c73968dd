#pragma once
// The computer factions' turn driver: the units of the faction whose turn it is, in acting order,
// and the position of the next one. Adding it starts from the first unit; the action modes and
// UpdateRobot join it with the enemy AI.
#include <memory>
#include <vector>

#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Robot;

class Feature_Robot : public Feature_Base {
public:
    void OnAdd() override { robotIndex = 0; }

    std::vector<std::shared_ptr<Robot>> robots;
    int robotIndex = 0;
};

}  // namespace Marovane::Runtime
