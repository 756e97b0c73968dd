/*
 * Fires the closing hook moments, shows the surviving sides their experience one after the other
 * and then takes the duel's pages down. State_DuelOver fires its hooks on entry and starts the
 * closing sequence from its first OnState call. That sequence works on Global and its own local
 * pointers rather than on the state, and sets duelOver after the windows and pages are dealt with.
 */
#include "Feature/Show/ShowStates_End.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Exp_Controller.h"

namespace Marovane::Runtime::Show {

using T = EM_TriggerTime;
using M = Feature_Message;

engine::Task<void> State_BattleOver::OnEnterAsync() {
    FireAroundBattle(T::战斗结束前);
    co_return;
}

engine::Task<void> State_DuelOver::OnEnterAsync() {
    Feature_Duel& duel = Duel();
    duel.GrayBattleCount(duel.grayBattleCount + 1);
    isWaiting = false;
    M::TriggerAffixInDuel(T::决斗结束前, duel.duelChallenger);
    M::TriggerAffixInDuel(T::决斗结束前, duel.duelAcceptor);
    M::TriggerBonusInDuel(T::决斗结束前, duel.duelChallenger);
    M::TriggerBonusInDuel(T::决斗结束前, duel.duelAcceptor);
    M::TriggerSkillInDuel(T::决斗结束前, duel.duelChallenger);
    M::TriggerSkillInDuel(T::决斗结束前, duel.duelAcceptor);
    co_return;
}

void State_DuelOver::OnState() {
    // OnState can be called again while Closing is suspended on a window; the flag keeps a second
    // sequence from starting.
    if (isWaiting) return;
    isWaiting = true;
    Closing().Forget();
}

engine::Task<void> State_DuelOver::Closing() {
    // Local copies keep both units alive across the awaits below.
    const std::shared_ptr<Role> challenger = Global::DUEL->challenger;
    const std::shared_ptr<Role> acceptor = Global::DUEL->acceptor;
    if (challenger && acceptor) {
        // Awaited in turn, so the acceptor's window opens after the challenger's is done. A fallen
        // unit gets no window but is still the opponent from which the survivor's experience is
        // worked out.
        if (!challenger->IsDead) co_await PlayExpAnime(challenger, acceptor);
        if (!acceptor->IsDead) co_await PlayExpAnime(acceptor, challenger);
    }
    if (Global::UI && Global::UI->UI) {
        // The duel page (its closing stops the presentation), then the preparation page under it.
        Global::UI->UI->Panel().Close();
        Global::UI->UI->Panel().Close();
    }
    if (Global::OPERATE) Global::OPERATE->duelOver = true;
    if (Global::SHOW)
        if (engine::Animator* main = Global::SHOW->Main()) main->SetTrigger(BattleShowData::Param_UI_Close);
}

engine::Task<void> State_DuelOver::PlayExpAnime(std::shared_ptr<Role> me, std::shared_ptr<Role> other) {
    if (!SO_Config::CONFIG || me->Level >= SO_Config::CONFIG->MAX_LEVEL) co_return;
    const int exp = Feature_Data::DuelExp(*me, *other);
    if (!Global::UI || !Global::UI->UI) co_return;
    auto* window = Global::UI->UI->Window().Open<UI_Exp_Controller>(UI_Exp_Controller::ExpParam(me, exp));
    if (!window) co_return;
    co_await window->AsyncWaitClick();
}

}  // namespace Marovane::Runtime::Show
