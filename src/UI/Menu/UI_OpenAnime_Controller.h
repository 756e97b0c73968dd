#pragma once
// The opening-animation window: opened without content by the main feature at the end of the
// start-up. It starts the title music when it opens; closing it removes the main feature from the
// game world. The animation, its skip and the way on to the main menu join it with the menus.
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace Marovane::Runtime {

class UI_OpenAnime_View : public Ostrel::UI::UIWindowView {};

class UI_OpenAnime_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_OpenAnime_View;
    using UIWindowController::UIWindowController;

    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;
};

}  // namespace Marovane::Runtime
