#pragma once
// The move-after-duel window of the skill 一击脱离, opened without content and closed by the skill.
// It shows the unit moving again; its 待机 button confirms the move (the skill's confirmFlag), its
// 取消 button takes it back (cancelFlag). The unit's panel and the buttons' side of the screen join
// it with the map screens.
#include <memory>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace Marovane::Runtime {

class Role;

class UI_MoveAfterDuel_View : public Ostrel::UI::UIWindowView {};

class UI_MoveAfterDuel_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_MoveAfterDuel_View;
    using UIWindowController::UIWindowController;

    void OnOpen(const std::any& displayContent) override;
    void OnClickConfirm();
    void OnClickCancel();

    std::shared_ptr<Role> shownRole;
};

}  // namespace Marovane::Runtime
