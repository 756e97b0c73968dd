/*
 * Gives the presentation states shared access to the duel and the main animator, and fires hook
 * moments for the current battle. Both Fire functions ask the duel for that battle themselves, so
 * the battle index must be valid before they run. The slide reports its end through a callback,
 * which lets a state wait without polling the root.
 */
#include "Feature/Show/ShowState.h"

#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "engine/anim/Tween.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime::Show {

using M = Feature_Message;

Feature_Duel& ShowState::Duel() {
    return *Global::DUEL;
}

Feature_Show& ShowState::Show() {
    return *Global::SHOW;
}

void ShowState::SetBool(int hash, bool value) {
    if (engine::Animator* main = Show().Main()) main->SetBool(hash, value);
}

void ShowState::SetTrigger(int hash) {
    if (engine::Animator* main = Show().Main()) main->SetTrigger(hash);
}

void FireAroundBattle(EM_TriggerTime time) {
    const std::shared_ptr<Battle> b = Global::DUEL->CurrentBattle();
    M::TriggerAffixInBattle(time, b, true);
    M::TriggerAffixInBattle(time, b, false);
    M::TriggerBonusInBattle(time, b, true);
    M::TriggerBonusInBattle(time, b, false);
    M::TriggerSkillInBattle(time, b, true);
    M::TriggerSkillInBattle(time, b, false);
}

void FireAroundAttack(EM_TriggerTime time) {
    const std::shared_ptr<Battle> b = Global::DUEL->CurrentBattle();
    M::TriggerSkillInBattle(time, b, true);
    M::TriggerSkillInBattle(time, b, false);
    M::TriggerAffixInBattle(time, b, true);
    M::TriggerAffixInBattle(time, b, false);
    M::TriggerBonusInBattle(time, b, true);
    M::TriggerBonusInBattle(time, b, false);
}

void SlideBattleRoot(float x, std::function<void()> done) {
    engine::Ref<engine::RectTransform> root = Global::SHOW->battleRoot;
    // Both paths end in done, so a waiting caller goes on even here; with a root but no runtime
    // the root jumps straight to x.
    if (!root || !engine::Runtime::HasCurrent()) {
        if (root) root->SetAnchoredPositionX(x);
        if (done) done();
        return;
    }
    // Kept for the getter, which needs a value to return once the weakly held root is gone.
    const float from = root->anchoredPosition().x;
    auto& tween = engine::Runtime::Current().tweens().To(
        [root, from] { return root ? root->anchoredPosition().x : from; },
        [root](float v) {
            if (root) root->SetAnchoredPositionX(v);
        },
        x, 0.4f);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace Marovane::Runtime::Show
