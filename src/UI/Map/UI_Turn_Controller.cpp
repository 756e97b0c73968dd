#include "UI/Map/UI_Turn_Controller.h"

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Turn_Controller);

void UI_Turn_View::BindWidgets() {
    Bind(phaseText, "Phase");
}

std::string UI_Turn_Controller::PhaseText(EM_Faction faction) {
    switch (faction) {
        case EM_Faction::玩家:
            return "玩家回合";
        case EM_Faction::友方:
            return "友方回合";
        case EM_Faction::敌人:
            return "敌人回合";
        case EM_Faction::中立:
            return "中立回合";
        default:
            return "";
    }
}

void UI_Turn_Controller::OnOpen() {
    shownSeconds = 0;
    shownPhase = PhaseText(Global::DATA ? Global::DATA->CurrentTurnFaction : EM_Faction::无);
    if (auto* v = dynamic_cast<UI_Turn_View*>(view); v && v->phaseText) v->phaseText->setText(shownPhase);
}

void UI_Turn_Controller::OnUpdate() {
    if (engine::Runtime::HasCurrent()) shownSeconds += engine::Runtime::Current().time().unscaledDeltaTime();
    if (shownSeconds >= BANNER_SECONDS) Close();
}

void UI_Turn_Controller::OnClose() {
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnFactionTurnAnimeEnd);
}

}  // namespace Marovane::Runtime
