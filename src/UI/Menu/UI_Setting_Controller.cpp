/*
 * Connects the desktop-only widgets to the shared screen utilities, on top of the phone page's
 * behaviour. Choices travel one way, from a list or button into the screen utility, and come back
 * through the listeners registered in OnInit, which move the lists and mark the mode button. The
 * current indices and support lists live in the utilities, so this class keeps just the display
 * texts and its listener ids. The base class handles the volumes, the switches and the writing of
 * the settings.
 */
#include "UI/Menu/UI_Setting_Controller.h"

#include "UI/Screen/ScreenUtil.h"
#include "UI/Screen/ScreenUtil_RefreshRate.h"
#include "UI/Screen/ScreenUtil_Resolution.h"
#include "UI/UIExtender.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace Marovane::Runtime {

using Ostrel::UI::ScreenUtil;
using Ostrel::UI::ScreenUtil_RefreshRate;
using Ostrel::UI::ScreenUtil_Resolution;

OSTREL_UI_PANEL(UI_Setting_Controller);

namespace {
// The list shows the entry, when the list has it.
void ShowEntry(Mono_Dropdown* list, int index) {
    // An index outside the list leaves the shown entry alone: with 5 entries, -1 and 5 are both
    // ignored, and an empty list ignores every index.
    if (list && index >= 0 && static_cast<size_t>(index) < list->itemDataList.size()) list->SetCurrent(index);
}
}  // namespace

// An id of 0 means no listener. The ids are reset after removal, so a second call does nothing,
// and both OnInit and the destructor can call this. A listener left behind would call into a
// destroyed page through its captured this.
void UI_Setting_Controller::StopListening() {
    if (resolutionListener) ScreenUtil_Resolution::OnResolutionChange().RemoveListener(resolutionListener);
    if (rateListener) ScreenUtil_RefreshRate::OnRefreshRateChange().RemoveListener(rateListener);
    if (supportListListener) ScreenUtil::OnUpdateSupportList().RemoveListener(supportListListener);
    resolutionListener = rateListener = supportListListener = 0;
}

void UI_Setting_Controller::OnInit() {
    UI_Setting_Mobile_Controller::OnInit();
    if (!view) return;
    // Removes the listeners of an earlier OnInit before their ids are overwritten; otherwise they
    // could no longer be removed and would run beside the new ones.
    StopListening();
    supportListListener = ScreenUtil::OnUpdateSupportList().AddListener([this] { 绑定下拉框数据(); });
    // One event carries both the resolution index and the screen mode, so a mode change reported
    // here also moves the mark between the buttons.
    resolutionListener = ScreenUtil_Resolution::OnResolutionChange().AddListener([this](int index, int mode) {
        ShowEntry(view->屏幕分辨率设置, index);
        view->UpdateButtonSprite(mode);
    });
    rateListener = ScreenUtil_RefreshRate::OnRefreshRateChange().AddListener(
        [this](int index) { ShowEntry(view->游戏帧率设置, index); });
    if (auto* list = view->屏幕分辨率设置) {
        list->OnInit();
        list->AddChangeListener([this](int index) { OnResolutionChosen(index); });
    }
    if (auto* list = view->游戏帧率设置) {
        list->OnInit();
        list->AddChangeListener([this](int index) { OnRefreshRateChosen(index); });
    }
    const std::pair<engine::Button*, void (UI_Setting_Controller::*)()> buttons[] = {
        {view->全屏模式, &UI_Setting_Controller::切换为全屏},
        {view->无边框窗口模式, &UI_Setting_Controller::切换为无边框窗口},
        {view->窗口模式, &UI_Setting_Controller::切换为普通窗口}};
    // Buttons that the view did not bind are null and skipped. The member pointer is captured by
    // value because the table is gone once OnInit returns.
    for (auto [button, action] : buttons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action] { (this->*action)(); });
    }
}

UI_Setting_Controller::~UI_Setting_Controller() {
    StopListening();
}

void UI_Setting_Controller::OnOpen() {
    绑定下拉框数据();
    初始化显示模式();
    UI_Setting_Mobile_Controller::OnOpen();
}

// The base close comes before the view check, so the settings are written even when the page has
// no view.
void UI_Setting_Controller::OnClose() {
    UI_Setting_Mobile_Controller::OnClose();
    if (!view) return;
    if (view->屏幕分辨率设置) view->屏幕分辨率设置->OnClose();
    if (view->游戏帧率设置) view->游戏帧率设置->OnClose();
}

// Runs at each opening and again whenever the support lists change, hence the clearing: without it
// the entries would pile up. Entries keep the order of the support lists, so a position in the
// list is also the utility's index. With rates 60, 120 and 144, choosing the third entry hands 2
// to SetRefreshRate.
void UI_Setting_Controller::绑定下拉框数据() {
    rateDataList.clear();
    resolutionDataList.clear();
    for (int rate : ScreenUtil_RefreshRate::SupportRateList) rateDataList.emplace_back(std::to_string(rate));
    for (const auto& r : ScreenUtil_Resolution::SupportResolutionList)
        resolutionDataList.emplace_back(ScreenUtil::GetResolutionText(r));
    if (!view) return;
    if (view->游戏帧率设置)
        view->游戏帧率设置->OnOpen(rateDataList, ScreenUtil_RefreshRate::RefreshRateIndex);
    if (view->屏幕分辨率设置)
        view->屏幕分辨率设置->OnOpen(resolutionDataList, ScreenUtil_Resolution::ResolutionIndex);
}

// Reads the mode from the running platform, as the resolution listener reports later changes but
// not the state at opening.
void UI_Setting_Controller::初始化显示模式() {
    if (view && engine::Runtime::HasCurrent())
        view->UpdateButtonSprite(int(engine::Runtime::Current().platform().screenMode()));
}

// Does not touch the button images; they change when the resolution listener receives the new mode
// or when the page opens again.
void UI_Setting_Controller::SetMode(int mode) {
    if (view) UIExtender::PlaySound(view->soundON);
    ScreenUtil_Resolution::SetScreenMode(mode);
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

// The sound plays for each choice, also when the index equals the current one and nothing is
// applied.
void UI_Setting_Controller::OnResolutionChosen(int index) {
    if (view) UIExtender::PlaySound(view->soundON);
    if (index != ScreenUtil_Resolution::ResolutionIndex) ScreenUtil_Resolution::SetResolution(index);
}

void UI_Setting_Controller::OnRefreshRateChosen(int index) {
    if (view) UIExtender::PlaySound(view->soundON);
    if (index != ScreenUtil_RefreshRate::RefreshRateIndex) ScreenUtil_RefreshRate::SetRefreshRate(index);
}

}  // namespace Marovane::Runtime
