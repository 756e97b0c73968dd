#pragma once
// The camp's preparation page, between levels. Entering from a save taken in the camp opens it once
// the saved units are recreated; its lists and buttons join it with the camp screens.
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace Marovane::Runtime {

class UI_Prepare_View : public Ostrel::UI::UIPanelView {};

class UI_Prepare_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Prepare_View;
    using UIPanelController::UIPanelController;
};

}  // namespace Marovane::Runtime
