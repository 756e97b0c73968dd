#pragma once
// The desktop settings page, the one the menus open on a desktop: everything of the phone page plus
// the three screen-mode buttons (exclusive full screen, full-screen window, windowed), applied on
// every click through the screen utility; the buttons show the mode the screen utility reports.
#include "UI/Menu/UI_Setting_Mobile_Controller.h"

namespace Marovane::Runtime {

class UI_Setting_Controller : public UI_Setting_Mobile_Controller {
public:
    using ViewType = UI_Setting_View;
    using UI_Setting_Mobile_Controller::UI_Setting_Mobile_Controller;
    ~UI_Setting_Controller() override;

    void OnInit() override;
    void OnOpen() override;

    void 初始化显示模式();
    void 切换为全屏();
    void 切换为无边框窗口();
    void 切换为普通窗口();

private:
    void SetMode(int mode);
    // The screen utility's event outlives the page: the listener goes with the page.
    int resolutionListener = 0;
};

}  // namespace Marovane::Runtime
