/*
 * Shows an effect's object and restarts its animator.
 */
#include "UI/Battle/Mono_ParticleEffect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

void Mono_ParticleEffect::Play() {
    // Counted first, so a play without an object counts too.
    ++playCount_;
    engine::GameObject* go = gameObject();
    if (!go) return;
    go->SetActive(true);
    if (auto* animator = go->GetComponent<engine::Animator>()) animator->Rebind();
}

}  // namespace Marovane::Runtime
