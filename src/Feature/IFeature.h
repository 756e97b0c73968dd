#pragma once
// A feature of the game world: added once, updated every frame, fixed step and late pass, removed.
namespace Marovane::Runtime {

class IFeature {
public:
    virtual ~IFeature() = default;
    // Run once, right after the feature has been stored in the world's table.
    virtual void OnAdd() = 0;
    // Run when the feature is removed, while it is still in the table.
    virtual void OnRemove() = 0;
    // The feature's step in each frame pass.
    virtual void OnUpdate() = 0;
    // The feature's step in each fixed-step pass.
    virtual void OnFixedUpdate() = 0;
    // The feature's step in each late pass.
    virtual void OnLateUpdate() = 0;
};

}  // namespace Marovane::Runtime
