#include "UI/Menu/UI_Setting_Controller.h"

#include "UI/Screen/ScreenUtil_Resolution.h"
#include "UI/UIExtender.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Setting_Controller);

void UI_Setting_Controller::OnInit() {
    UI_Setting_Mobile_Controller::OnInit();
    if (!view) return;
    if (resolutionListener)
        Ostrel::UI::ScreenUtil_Resolution::OnResolutionChange().RemoveListener(resolutionListener);
    resolutionListener = Ostrel::UI::ScreenUtil_Resolution::OnResolutionChange().AddListener(
        [this](int, int mode) { view->UpdateButtonSprite(mode); });
    const std::pair<engine::Button*, void (UI_Setting_Controller::*)()> buttons[] = {
        {view->全屏模式, &UI_Setting_Controller::切换为全屏},
        {view->无边框窗口模式, &UI_Setting_Controller::切换为无边框窗口},
        {view->窗口模式, &UI_Setting_Controller::切换为普通窗口}};
    for (auto [button, action] : buttons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action] { (this->*action)(); });
    }
}

UI_Setting_Controller::~UI_Setting_Controller() {
    if (resolutionListener)
        Ostrel::UI::ScreenUtil_Resolution::OnResolutionChange().RemoveListener(resolutionListener);
}

void UI_Setting_Controller::OnOpen() {
    初始化显示模式();
    UI_Setting_Mobile_Controller::OnOpen();
}

void UI_Setting_Controller::初始化显示模式() {
    if (view && engine::Runtime::HasCurrent())
        view->UpdateButtonSprite(int(engine::Runtime::Current().platform().screenMode()));
}

void UI_Setting_Controller::SetMode(int mode) {
    if (view) UIExtender::PlaySound(view->soundON);
    Ostrel::UI::ScreenUtil_Resolution::SetScreenMode(mode);
}

void UI_Setting_Controller::切换为全屏() {
    SetMode(int(engine::FullScreenMode::ExclusiveFullScreen));
}
void UI_Setting_Controller::切换为无边框窗口() {
    SetMode(int(engine::FullScreenMode::FullScreenWindow));
}
void UI_Setting_Controller::切换为普通窗口() {
    SetMode(int(engine::FullScreenMode::Windowed));
}

}  // namespace Marovane::Runtime
