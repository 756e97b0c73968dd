#pragma once
// A UI manager as the UI root drives it: one call per frame pass.
namespace Ostrel::UI {

class IUIManager {
public:
    virtual ~IUIManager() = default;
    // Called by the UI root in the frame update.
    virtual void Update() = 0;
    // Called by the UI root in the fixed step.
    virtual void FixedUpdate() = 0;
    // Called by the UI root in the late update.
    virtual void LateUpdate() = 0;
};

}  // namespace Ostrel::UI
