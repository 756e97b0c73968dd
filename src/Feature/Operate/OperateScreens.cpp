/*
 * Opens and closes the turn flow's screens: pages go through the UI root's Panel(), windows
 * through its Window(). Openers look the root up afresh through Root() on each call, so they do
 * nothing while the UI feature or its root is absent. The controller types are needed in full only
 * here, since the template calls name them; callers get by with the header's forward declaration.
 */
#include "Feature/Operate/OperateScreens.h"

#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/Map/UI_Awake_Controller.h"
#include "UI/Map/UI_HealPrepare_Controller.h"
#include "UI/Map/UI_LevelTitle_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_Swap_Controller.h"
#include "UI/Map/UI_Turn_Controller.h"
#include "UI/Map/UI_UseItemPrepare_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_Overture_Controller.h"

namespace Marovane::Runtime::Operate::Screens {

namespace {
// Null when either the UI feature or its root is missing, so callers test the result before use.
Ostrel::UI::UISystem* Root() {
    return Global::UI && Global::UI->UI ? Global::UI->UI.get() : nullptr;
}
template <class T>
void OpenPage() {
    if (auto* ui = Root()) ui->Panel().Open<T>();
}
// Without a root the result is null, which OpenLoadingBar passes on to its caller.
template <class T>
T* OpenWindow() {
    auto* ui = Root();
    return ui ? ui->Window().Open<T>() : nullptr;
}
}  // namespace

void OpenOverture() {
    OpenWindow<UI_Overture_Controller>();
}

UI_LoadingBar_Controller* OpenLoadingBar() {
    return OpenWindow<UI_LoadingBar_Controller>();
}

// A given controller is closed directly, without asking Root(). Null falls back to closing by
// type, so a caller that kept no pointer can still close the bar.
void CloseLoadingBar(UI_LoadingBar_Controller* loadingBar) {
    if (loadingBar)
        loadingBar->Close();
    else if (auto* ui = Root())
        ui->Window().Close<UI_LoadingBar_Controller>();
}

void OpenMap() {
    OpenPage<UI_Map_Controller>();
}
void OpenSetOriginPosition() {
    OpenPage<UI_SetOriginPosition_Controller>();
}

void OpenLevelTitle(const std::string& title) {
    if (auto* ui = Root()) ui->Window().Open<UI_LevelTitle_Controller>(title);
}

void CloseLevelTitle() {
    if (auto* ui = Root()) ui->Window().Close<UI_LevelTitle_Controller>();
}

void OpenTurnBanner() {
    OpenPage<UI_Turn_Controller>();
}
void OpenDuelPrepare() {
    OpenPage<UI_DuelPrepare_Controller>();
}
void OpenDuelScreen() {
    OpenPage<UI_Duel_Controller>();
}
void OpenHealPrepare() {
    OpenPage<UI_HealPrepare_Controller>();
}
void OpenSwap() {
    OpenPage<UI_Swap_Controller>();
}
void OpenUseItem() {
    OpenPage<UI_UseItemPrepare_Controller>();
}
void OpenAwake() {
    OpenPage<UI_Awake_Controller>();
}

}  // namespace Marovane::Runtime::Operate::Screens
