#pragma once
// A one-shot effect of the duel page (a skill's flash, a side being struck): playing it shows its
// object and restarts the animator on it, when there is one. Counts its plays. A looping effect
// (the duel page's lasting skill effects) keeps playing until it is hidden.
#include <memory>

#include "engine/scene/Component.h"

namespace Marovane::Runtime {

class Mono_ParticleEffect : public engine::Component {
public:
    void Play();
    bool loop = false;
    int playCount() const { return playCount_; }
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<Mono_ParticleEffect>(*this);
    }

private:
    int playCount_ = 0;
};

}  // namespace Marovane::Runtime
