#pragma once
// One step of the launch: started once, updated each frame until done, then completed.
#include <string>

namespace Marovane::Runtime {

class ILaunchTask {
public:
    virtual ~ILaunchTask() = default;
    virtual std::string TaskName() const = 0;
    virtual bool IsDone() const = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() {}
    virtual void OnComplete() {}
    // A task whose work cannot be done (a load that failed) stops the launch.
    virtual bool IsFailed() const { return false; }
};

}  // namespace Marovane::Runtime
