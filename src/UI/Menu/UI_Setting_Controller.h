#pragma once
// The desktop settings page, the one the menus open on a desktop: everything of the phone page plus
// the resolution and frame-rate lists of the display the window is on (the screen utility's support
// lists; an entry is applied only when it differs from the current one) and the three screen-mode
// buttons (exclusive full screen, full-screen window, windowed), applied on every click. The lists
// and the buttons follow what the screen utility reports; closing the page folds both lists.
#include <vector>

#include "UI/Menu/Mono_Dropdown.h"
#include "UI/Menu/UI_Setting_Mobile_Controller.h"

namespace Marovane::Runtime {

class UI_Setting_Controller : public UI_Setting_Mobile_Controller {
public:
    using ViewType = UI_Setting_View;
    using UI_Setting_Mobile_Controller::UI_Setting_Mobile_Controller;
    ~UI_Setting_Controller() override;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void 绑定下拉框数据();
    void 初始化显示模式();
    void 切换为全屏();
    void 切换为无边框窗口();
    void 切换为普通窗口();
    void OnResolutionChosen(int index);
    void OnRefreshRateChosen(int index);

    std::vector<Dropdown_ItemData> rateDataList;
    std::vector<Dropdown_ItemData> resolutionDataList;

private:
    void SetMode(int mode);
    void StopListening();
    // The screen utility's events outlive the page: the listeners go with the page.
    int resolutionListener = 0;
    int rateListener = 0;
    int supportListListener = 0;
};

}  // namespace Marovane::Runtime
