#pragma once
// The turn banner page, opened without content: it shows the phase of the faction whose turn it is
// for BANNER_SECONDS of unscaled time, then closes itself; closing sends OnFactionTurnAnimeEnd.
#include <string>

#include "Data/Enum/EM_Faction.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace engine {
class Text;
}

namespace Marovane::Runtime {

class UI_Turn_View : public Ostrel::UI::UIPanelView {
public:
    void BindWidgets() override;
    engine::Text* phaseText = nullptr;
};

class UI_Turn_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Turn_View;
    using UIPanelController::UIPanelController;

    static constexpr float BANNER_SECONDS = 1.0f;
    static std::string PhaseText(EM_Faction faction);

    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

    std::string shownPhase;

private:
    float shownSeconds = 0;
};

}  // namespace Marovane::Runtime
