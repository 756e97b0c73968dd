#pragma once
// The base of every feature: empty operations, and RemoveSelf.
#include "Feature/IFeature.h"

namespace Marovane::Runtime {

class Feature_Base : public IFeature {
public:
    void OnAdd() override {}
    void OnRemove() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
    // Removes this feature from the registered world, by its own class.
    void RemoveSelf();
};

}  // namespace Marovane::Runtime
