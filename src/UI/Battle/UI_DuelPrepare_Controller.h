#pragma once
// The duel preparation page for the duel's challenger and acceptor. Opening it clears duelOver, so
// the end of an earlier duel cannot end this one; its cancel closes it and sets duelCancel; its start
// leads on to the duel. The weapon choice, the forecast and the way through the duel page to the
// presentation, which sets duelOver at its end, join it with the duel screens.
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace Marovane::Runtime {

class UI_DuelPrepare_View : public Ostrel::UI::UIPanelView {};

class UI_DuelPrepare_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_DuelPrepare_View;
    using UIPanelController::UIPanelController;

    void OnOpen() override;
    void OnClickCancel();
    void OnClickStart();
};

}  // namespace Marovane::Runtime
