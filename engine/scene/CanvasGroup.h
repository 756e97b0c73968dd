#pragma once
// Group opacity and interaction of a subtree: alpha multiplies down the tree; interactable and
// blocks-raycasts are and-ed down the tree unless a group ignores its parents.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasGroup>(*this); }

    // The inherited values for an object (1/true when no group applies).
    static float EffectiveAlpha(const GameObject* g);
    static bool EffectiveInteractable(const GameObject* g);
    static bool EffectiveBlocksRaycasts(const GameObject* g);
};

}  // namespace engine
