#include "UI/Map/UI_MoveAfterDuel_Controller.h"

#include "Logic/Skills/Skill_一击脱离.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_MoveAfterDuel_Controller);

void UI_MoveAfterDuel_Controller::OnOpen(const std::any&) {
    shownRole = Logic::Skill_一击脱离::self;
}

void UI_MoveAfterDuel_Controller::OnClickConfirm() {
    Logic::Skill_一击脱离::confirmFlag = true;
}

void UI_MoveAfterDuel_Controller::OnClickCancel() {
    Logic::Skill_一击脱离::cancelFlag = true;
}

}  // namespace Marovane::Runtime
