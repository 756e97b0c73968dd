#include "UI/Camp/UI_SetOriginPosition_Controller.h"

#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Panel/UIPanelManager.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_SetOriginPosition_Controller);

void UI_SetOriginPosition_Controller::OnClickStart() {
    if (Global::MAP) Global::MAP->ClearRange();
    Ostrel::UI::UIPanelManager& pages = *manager;
    // A level entered without the camp's pages below (a test, a tool) has fewer to close.
    for (int i = 0; i < 3 && !pages.uiStack().empty(); ++i) pages.CloseNotReturn();
    pages.Open<UI_Map_Controller>();
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::SelectPositionOver);
}

}  // namespace Marovane::Runtime
