#include "Feature/Operate/OperateJoins.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"

namespace Marovane::Runtime::Operate::Joins {

void SetChallenger(const std::shared_ptr<Role>& role) {
    if (Global::DUEL) Global::DUEL->challenger = role;
}

void SetAcceptor(const std::shared_ptr<Role>& role) {
    if (Global::DUEL) Global::DUEL->acceptor = role;
}

std::shared_ptr<Role> Challenger() {
    return Global::DUEL ? Global::DUEL->challenger : nullptr;
}

// The player's duels take the same after-duel step as the computer's: the fallen leave the map
// (their death events run), the drops change hands and the after-duel skills act.
engine::Task<void> DuelAfter() {
    if (Global::DUEL && Global::DUEL->challenger && Global::DUEL->acceptor) co_await Global::DUEL->DuelAfter();
}

void ResetLastDuelRoleInfo() {
    if (Global::DUEL) Global::DUEL->ResetLastDuelRoleInfo();
}

void OpenTip(const std::string& text, std::function<void()> ok) {
    if (!Global::UI || !Global::UI->UI) return;
    if (auto* tip = Global::UI->UI->Window().Open<UI_Tip_Controller>(text)) tip->OK = std::move(ok);
}

void OpenMessage(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    if (!Global::UI || !Global::UI->UI) return;
    if (auto* message = Global::UI->UI->Window().Open<UI_Message_Controller>(text)) {
        message->OK = std::move(ok);
        message->Cancel = std::move(cancel);
    }
}

}  // namespace Marovane::Runtime::Operate::Joins
