#pragma once
// The loading-bar window (no content), shown while a level is being built.
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace Marovane::Runtime {

class UI_LoadingBar_View : public Ostrel::UI::UIWindowView {};

class UI_LoadingBar_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_LoadingBar_View;
    using UIWindowController::UIWindowController;

    // Through the window manager; closing it when it is not open only logs the repeated close.
    void Close() { UIWindowController::Close<UI_LoadingBar_Controller>(); }
};

}  // namespace Marovane::Runtime
