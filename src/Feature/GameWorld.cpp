/*
 * Runs the features from snapshots: a pass copies the table's shared pointers into updateFeatures
 * and calls one method on each. A feature added during a pass therefore waits for the next one. A
 * feature removed before its turn still gets its step in that pass, after its OnRemove, because
 * the snapshot keeps it alive.
 */
#include "Feature/GameWorld.h"

#include "Feature/Global.h"
#include "engine/core/Errors.h"

namespace Marovane::Runtime {

GameWorld::GameWorld()
    : features(std::make_unique<Ostrel::Utility::OrderedTable<std::type_index, std::shared_ptr<IFeature>>>()) {
    updateFeatures.reserve(10);
    removeFeatures.reserve(10);
}

void GameWorld::RemoveFeature(std::type_index featureType) {
    if (!features) return;
    auto* p = features->Find(featureType);
    if (!p) return;
    // The copy keeps the feature alive after the table drops it. The table is tested again below
    // because OnRemove may have reset it.
    auto keep = *p;
    keep->OnRemove();
    if (features) features->Remove(featureType);
}

std::vector<std::type_index> GameWorld::FeatureTypes() const {
    return features ? features->Keys() : std::vector<std::type_index>{};
}

void GameWorld::RunPass(Pass pass) {
    // These steps come before the snapshot, so a feature that a step adds or removes already
    // counts in this frame.
    if (pass == Pass::Frame) {
        for (auto& step : FrameStartSteps()) step();
    }
    updateFeatures.clear();
    if (features)
        for (auto& [type, f] : *features) updateFeatures.push_back(f);
    // A pass works on its snapshot; an error ends this pass only. Passes never nest.
    try {
        for (auto& f : updateFeatures) {
            switch (pass) {
                case Pass::Frame:
                    f->OnUpdate();
                    break;
                case Pass::Fixed:
                    f->OnFixedUpdate();
                    break;
                case Pass::Late:
                    f->OnLateUpdate();
                    break;
            }
        }
    } catch (...) {
        engine::ReportUnhandled("GameWorld", std::current_exception());
    }
}

std::vector<std::function<void()>>& GameWorld::FrameStartSteps() {
    // Built on first use, so utilities can register during static initialisation; all worlds share
    // the one list.
    static std::vector<std::function<void()>> steps;
    return steps;
}

void GameWorld::Update() { RunPass(Pass::Frame); }
void GameWorld::FixedUpdate() { RunPass(Pass::Fixed); }
void GameWorld::LateUpdate() { RunPass(Pass::Late); }

void GameWorld::OnEnable() { Global::Init(this).Forget(); }

void GameWorld::OnDisable() {
    // The keys are copied first because RemoveFeature erases from the table being walked. The
    // table is made only in the constructor, so AddFeature throws after the reset.
    removeFeatures.clear();
    if (features)
        for (auto& [type, f] : *features) removeFeatures.push_back(type);
    for (auto& t : removeFeatures) RemoveFeature(t);
    features.reset();
}

}  // namespace Marovane::Runtime
