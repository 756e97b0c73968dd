#pragma once
// The duel page. The UI feature preloads it once at start-up (made hidden and initialised, not
// opened); its listeners, scenery and the battle presentation's effects join it with the duel
// screens.
#include <memory>

#include "UI/Battle/Mono_BattleEffect.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"

namespace Marovane::Runtime {

class UI_Duel_View : public Ostrel::UI::UIPanelView {};

class UI_Duel_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Duel_View;
    using UIPanelController::UIPanelController;

    // The page's effect player, made when the page is initialised; the presentation and the rules
    // reach it here (empty before the page exists).
    static inline std::shared_ptr<Mono_BattleEffect> DuelEffect;
    void OnInit() override { DuelEffect = std::make_shared<Mono_BattleEffect>(); }
};

}  // namespace Marovane::Runtime
