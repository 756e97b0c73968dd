#pragma once
// The launch component of the start-up scene: runs the launch tasks one at a time, one step per
// frame, logging each start and completion, and finally makes the game world.
#include <deque>
#include <memory>

#include "Launch/ILaunchTask.h"
#include "engine/scene/Component.h"

namespace Marovane::Runtime {

class Launch : public engine::Component {
public:
    std::deque<std::unique_ptr<ILaunchTask>> tasks;
    std::unique_ptr<ILaunchTask> executingTask;
    bool stopped = false;

    void Start() override;
    void Update() override;
    void GetTask();
    void ExecuteTask();
};

}  // namespace Marovane::Runtime
