#include "UI/Battle/UI_DuelPrepare_Controller.h"

#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_DuelPrepare_Controller);

void UI_DuelPrepare_Controller::OnOpen() {
    if (Global::OPERATE) Global::OPERATE->duelOver = false;
}

void UI_DuelPrepare_Controller::OnClickCancel() {
    Close();
    if (Global::OPERATE) Global::OPERATE->duelCancel = true;
}

void UI_DuelPrepare_Controller::OnClickStart() {
    Close();
}

}  // namespace Marovane::Runtime
