#pragma once
// The overture window, opened without content by the new game's first state. It plays for
// OVERTURE_SECONDS of unscaled time (a tap skips it); when it has played out it sets the time scale
// to 1, opens the loading bar, hides its view and closes itself. Its close stops the music and sends
// OnOvertureAnimeEnd.
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace Marovane::Runtime {

class UI_Overture_View : public Ostrel::UI::UIWindowView {};

class UI_Overture_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Overture_View;
    using UIWindowController::UIWindowController;

    static constexpr float OVERTURE_SECONDS = 2.0f;

    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;
    void OnClose() override;
    void PlayOut();

private:
    bool playing = false;
    float shownSeconds = 0;
};

}  // namespace Marovane::Runtime
