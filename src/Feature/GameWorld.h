#pragma once
// The game world: the component that owns the feature table and passes every frame, fixed step
// and late update to the features in the order they were added. Enabling it starts the global
// initialisation; disabling it removes every feature.
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "Feature/IFeature.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/scene/Component.h"

namespace Marovane::Runtime {

class GameWorld : public engine::Component {
public:
    GameWorld();

    // Makes a T, stores it under T (replacing any feature of that class in place, without its
    // OnRemove), runs its OnAdd, and returns it.
    template <class T>
    T* AddFeature() {
        if (!features) throw std::logic_error("GameWorld: the feature table has been dropped");
        auto f = std::make_shared<T>();
        features->Set(std::type_index(typeid(T)), f);
        f->OnAdd();
        return f.get();
    }
    void RemoveFeature(std::type_index featureType);
    template <class T>
    T* GetFeature() const {
        if (!features) return nullptr;
        auto* p = features->Find(std::type_index(typeid(T)));
        return p ? static_cast<T*>(p->get()) : nullptr;
    }
    std::vector<std::type_index> FeatureTypes() const;
    bool HasTable() const { return features != nullptr; }
    // The steps every frame pass runs before any feature: the monitor-change check, then the touch
    // refresh. They are registered once by the utilities that own them.
    static std::vector<std::function<void()>>& FrameStartSteps();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    std::unique_ptr<Ostrel::Utility::OrderedTable<std::type_index, std::shared_ptr<IFeature>>> features;

private:
    enum class Pass { Frame, Fixed, Late };
    void RunPass(Pass pass);
    std::vector<std::shared_ptr<IFeature>> updateFeatures;
    std::vector<std::type_index> removeFeatures;
};

}  // namespace Marovane::Runtime
