#pragma once
// The root of the user interface: the page manager and the window manager (updated in that order),
// the frame-rate and version texts of the "UHD" object beside the panel parent, and the black mask
// under the window parent.
#include <memory>
#include <string>
#include <vector>

#include "UI/Base/IUIManager.h"
#include "UI/Panel/UIPanelManager.h"
#include "UI/Window/UIWindowManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Ostrel::UI {

class UISystem {
public:
    UISystem(engine::GameObject* panelParent, engine::GameObject* windowParent);
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    UIPanelManager& Panel() { return *panel_; }
    UIWindowManager& Window() { return *window_; }

    // Pages, then windows, then the frame-rate text.
    void Update();
    void FixedUpdate();
    void LateUpdate();

    void SetRefreshRateDisplay(bool enable);
    void SetVersionDisplay(bool enable, const std::string& version);
    void SwitchBlackPanelMask(bool isDisplayMask);

    std::vector<IUIManager*> managers;
    engine::Text* FPSText = nullptr;
    engine::Text* VERSIONText = nullptr;
    engine::GameObject* WindowMask = nullptr;

private:
    std::unique_ptr<UIPanelManager> panel_;
    std::unique_ptr<UIWindowManager> window_;
};

}  // namespace Ostrel::UI
