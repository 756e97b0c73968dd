/*
 * Runs the start-up as a queue of tasks: Start fills it, and each Update either starts the next
 * task or steps the current one, never both. A finished task is released in one frame and its
 * successor starts in a later one. A failure sets stopped, after which Update does nothing.
 */
#include "Launch/Launch.h"

#include "Launch/LaunchTasks.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

void Launch::Start() {
    // Order matters: the game template's load must have succeeded before Task_EnterGame
    // instantiates it.
    tasks.push_back(std::make_unique<Task_Loading>());
    tasks.push_back(std::make_unique<Task_Init_Platform>());
    tasks.push_back(std::make_unique<Task_Init_AssetSystem>());
    tasks.push_back(std::make_unique<Task_Init_Input>());
    tasks.push_back(std::make_unique<Task_Init_Tweening>());
    tasks.push_back(std::make_unique<Task_Init_TextEffects>());
    tasks.push_back(std::make_unique<Task_Init_BugReport>());
    tasks.push_back(std::make_unique<Task_EnterGame>());
}

void Launch::Update() {
    if (stopped) return;
    if (executingTask)
        ExecuteTask();
    else
        GetTask();
}

void Launch::GetTask() {
    if (tasks.empty()) return;
    executingTask = std::move(tasks.front());
    tasks.pop_front();
    DebugUtil::Log("task start " + executingTask->TaskName(), DebugUtil::淡蓝);
    executingTask->OnStart();
    if (executingTask->IsFailed()) stopped = true;
}

void Launch::ExecuteTask() {
    if (!executingTask) return;
    executingTask->OnUpdate();
    if (executingTask->IsFailed()) {
        // The task has logged what failed; the launch goes no further instead of waiting for ever.
        stopped = true;
        return;
    }
    // Reached only after an OnUpdate, so even a task that was done in OnStart completes a frame
    // later.
    if (executingTask->IsDone()) {
        DebugUtil::Log("task complete " + executingTask->TaskName(), DebugUtil::淡蓝);
        executingTask->OnComplete();
        executingTask.reset();
    }
}

}  // namespace Marovane::Runtime
