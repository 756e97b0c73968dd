#pragma once
// The UI feature: builds the UI root over the world's page and window parents, preloads the duel
// page behind the black mask, shows the frame-rate and version texts, and passes every frame,
// fixed step and late update to the UI root. It also points the input facade's "pointer over UI"
// test at the UI's event system.
#include <memory>

#include "Feature/Feature_Base.h"
#include "UI/UISystem.h"

namespace engine {
class GameObject;
}

namespace Marovane::Runtime {

class Feature_UI : public Feature_Base {
public:
    static constexpr const char* PANEL_PARENT = "UI System/Panel UI Parent";
    static constexpr const char* WINDOW_PARENT = "UI System/Window UI Parent";
    static constexpr const char* MASK = "Mask";

    // Throws after logging when the window parent is missing: without it there is no UI root.
    void OnAdd() override;
    void OnRemove() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    std::unique_ptr<Ostrel::UI::UISystem> UI;
    bool IsGoRevive = false;
    bool IsGoClassChange = false;
    engine::GameObject* panelParent = nullptr;
    engine::GameObject* windowParent = nullptr;
    engine::GameObject* windowMask = nullptr;
};

}  // namespace Marovane::Runtime
