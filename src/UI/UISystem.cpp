/*
 * Builds the two UI managers, finds the texts and the mask in the scene, and passes each update
 * phase on to the managers. The managers list fixes the order, pages before windows. The text and
 * mask pointers are looked up once at construction and may stay null, so the display setters test
 * them first.
 */
#include "UI/UISystem.h"

#include "UI/Screen/ScreenUtil_RefreshRate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Ostrel::UI {

UISystem::UISystem(engine::GameObject* panelParent, engine::GameObject* windowParent) {
    managers.reserve(2);
    // While the page manager is being constructed, panel_ and window_ are both still null, so its
    // constructor must not call Panel() or Window() on the system it receives.
    panel_ = std::make_unique<UIPanelManager>(this, panelParent, "Panel_");
    window_ = std::make_unique<UIWindowManager>(this, windowParent, "Window_");
    // The list borrows its pointers; panel_ and window_ own the managers.
    managers.push_back(panel_.get());
    managers.push_back(window_.get());
    engine::GameObject* uiRoot = panelParent ? panelParent->parent() : nullptr;
    if (uiRoot) {
        if (auto* g = uiRoot->Find("UHD/FPS")) FPSText = g->GetComponent<engine::Text>();
        if (auto* g = uiRoot->Find("UHD/VERSION")) VERSIONText = g->GetComponent<engine::Text>();
    }
    if (windowParent) WindowMask = windowParent->Find("Mask");
}

void UISystem::Update() {
    for (auto* m : managers) m->Update();
    ScreenUtil_RefreshRate::OnUpdateFPS(FPSText);
}

void UISystem::FixedUpdate() {
    for (auto* m : managers) m->FixedUpdate();
}

void UISystem::LateUpdate() {
    for (auto* m : managers) m->LateUpdate();
}

void UISystem::SetRefreshRateDisplay(bool enable) {
    if (FPSText) FPSText->setEnabled(enable);
}

void UISystem::SetVersionDisplay(bool enable, const std::string& version) {
    if (!VERSIONText) return;
    VERSIONText->setEnabled(enable);
    // The string is written only while the text is enabled, so a version passed together with
    // enable = false is dropped.
    if (VERSIONText->enabled()) VERSIONText->setText(version);
}

void UISystem::SwitchBlackPanelMask(bool isDisplayMask) {
    if (WindowMask) WindowMask->SetActive(isDisplayMask);
}

}  // namespace Ostrel::UI
