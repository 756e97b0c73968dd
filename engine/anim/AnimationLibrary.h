#pragma once
// Animation clips and controllers loaded from the asset store by address (each once and shared,
// like assets: an override controller's replaced clips are seen by every animator that uses it),
// and the list of enabled animators that the frame loop steps after the Update pass.
// A state whose clip address has no asset plays an empty clip of one second under that key
// (a placeholder for override controllers), after a warning.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Animator;
class Component;
class AssetStore;
class Graphics;

class AnimationLibrary {
public:
    AnimationLibrary(AssetStore& assets, Graphics& graphics) : assets_(assets), graphics_(graphics) {}

    AnimationClipPtr LoadClip(const std::string& address);
    // A controller or an override controller; null (after an error log) when it cannot be read.
    std::shared_ptr<RuntimeAnimatorController> LoadController(const std::string& address);

    // Called by animators when they are enabled and disabled.
    void Register(Animator* a);
    void Unregister(Animator* a);
    // Called by the frame loop after the Update pass.
    void StepAnimators(float deltaTime, float unscaledDeltaTime);
    size_t animatorCount() const { return animators_.size(); }
    void ClearCache();

private:
    AssetStore& assets_;
    Graphics& graphics_;
    std::map<std::string, AnimationClipPtr> clips_;
    std::map<std::string, std::shared_ptr<RuntimeAnimatorController>> controllers_;
    std::vector<std::weak_ptr<Component>> animators_;
};

}  // namespace engine
