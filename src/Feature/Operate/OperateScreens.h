#pragma once
// The screens the turn flow opens and closes, through the UI root's page and window managers.
// Without a UI root (tests of the machine alone) nothing opens.
#include <string>

namespace Marovane::Runtime {
class UI_LoadingBar_Controller;
}

namespace Marovane::Runtime::Operate::Screens {

void OpenOverture();
UI_LoadingBar_Controller* OpenLoadingBar();
// Through the controller that opened it, else through the window manager.
void CloseLoadingBar(UI_LoadingBar_Controller* loadingBar = nullptr);
void OpenMap();
void OpenSetOriginPosition();
void OpenLevelTitle(const std::string& title);
void CloseLevelTitle();
void OpenTurnBanner();
void OpenDuelPrepare();
// The duel screen on top of the preparation page (the computer's duels without a choice).
void OpenDuelScreen();
void OpenHealPrepare();
void OpenSwap();
void OpenUseItem();
void OpenAwake();

}  // namespace Marovane::Runtime::Operate::Screens
