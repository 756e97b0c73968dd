#pragma once
// The start-position page, opened without content once the next level's units are placed. Its start
// button clears the map's range layer, closes the top three pages of the stack (the camp's pages
// and itself) without returning to them, opens the map page and sends SelectPositionOver. Moving and
// swapping the units among the start cells join it with the camp screens.
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace Marovane::Runtime {

class UI_SetOriginPosition_View : public Ostrel::UI::UIPanelView {};

class UI_SetOriginPosition_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_SetOriginPosition_View;
    using UIPanelController::UIPanelController;

    void OnClickStart();
};

}  // namespace Marovane::Runtime
