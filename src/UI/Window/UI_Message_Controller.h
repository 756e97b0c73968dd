#pragma once
// The yes/no question: one text and the buttons OK and Cancel. The caller opens it with the question
// and then sets OK (and Cancel when it wants one); the pressed button's action runs while the
// window is still open, and the window closes after it returns. Opening hides the map's terrain
// panel; closing shows it again when the map screen is the current page.
#include <functional>
#include <string>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_Message_View.h"

namespace Marovane::Runtime {

class UI_Message_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Message_View;
    UI_Message_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    // Content: std::string (the question); anything else keeps the previous text.
    void OnInit(const std::any& displayContent) override;
    void OnOpen(const std::any& displayContent) override;
    void OnClose() override;

    // The player's presses: sound, the action when set, then the close.
    void OnClickOK();
    void OnClickCancel();

    // Both cleared at every opening.
    std::function<void()> OK;
    std::function<void()> Cancel;

    UI_Message_View* const messageView;
};

}  // namespace Marovane::Runtime
