#pragma once
// The loading-bar window: it covers a change of screens and has no logic of its own. Callers open
// it without content, keep the controller, do their work and close it; nobody waits for it.
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace Marovane::Runtime {

class UI_LoadingBar_View : public Ostrel::UI::UIWindowView {};

class UI_LoadingBar_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_LoadingBar_View;
    using UIWindowController::UIWindowController;

    void OnOpen(const std::any&) override {}

    // Through the window manager; closing it when it is not open only logs the repeated close.
    void Close() { UIWindowController::Close<UI_LoadingBar_Controller>(); }
};

}  // namespace Marovane::Runtime
