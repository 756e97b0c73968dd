#pragma once
// The duel page. The UI feature preloads it once at start-up (made hidden and initialised, not
// opened); its listeners, scenery and the battle presentation's effects join it with the duel
// screens.
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace Marovane::Runtime {

class UI_Duel_View : public Ostrel::UI::UIPanelView {};

class UI_Duel_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Duel_View;
    using UIPanelController::UIPanelController;
};

}  // namespace Marovane::Runtime
