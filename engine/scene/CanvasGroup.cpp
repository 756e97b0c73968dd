/*
 * Works out a subtree's opacity and interaction by walking from an object up through its parents,
 * taking in the enabled groups on the way.
 */
#include "engine/scene/CanvasGroup.h"

#include <nlohmann/json.hpp>

namespace engine {

// A missing key resets its field to the default, whatever the field held before.
void CanvasGroup::Deserialize(const nlohmann::json& j) {
    alpha = j.value("alpha", 1.0f);
    interactable = j.value("interactable", true);
    blocksRaycasts = j.value("blocksRaycasts", true);
    ignoreParentGroups = j.value("ignoreParentGroups", false);
}

float CanvasGroup::EffectiveAlpha(const GameObject* g) {
    float a = 1;
    for (; g; g = g->parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            // The group's own alpha counts before the walk may stop. Nested groups of 0.5 and 0.5
            // give 0.25, or 0.5 when the inner one ignores its parents.
            a *= cg->alpha;
            if (cg->ignoreParentGroups) break;
        }
    }
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* g) {
    for (; g; g = g->parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) break;
        }
    }
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* g) {
    for (; g; g = g->parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            if (!cg->blocksRaycasts) return false;
            if (cg->ignoreParentGroups) break;
        }
    }
    return true;
}

}  // namespace engine
