#pragma once
// The base of the presentation machine's states and the calls they share: the duel and the
// presentation features, the main animator's parameters, the hook moments in their two orders and
// the battle root's slide.
#include <functional>

#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Show.h"
#include "Logic/EM_TriggerTime.h"
#include "Utility/Runtime/FSM/FSM_State.h"

namespace Marovane::Runtime::Show {

class ShowState : public Ostrel::Utility::FSM_State {
public:
    using FSM_State::FSM_State;

protected:
    static Feature_Duel& Duel();
    static Feature_Show& Show();
    // The main animator's bool and trigger; nothing without a main animator.
    static void SetBool(int hash, bool value);
    static void SetTrigger(int hash);
};

// Affixes, bonuses, skills, each for the attacker before the defender: the moments around a battle.
void FireAroundBattle(EM_TriggerTime time);
// Skills, affixes, bonuses, each for the attacker before the defender: the moments around an attack.
void FireAroundAttack(EM_TriggerTime time);
// Tweens the battle root's x to the target over 0.4 s; done runs at the end (at once without a root).
void SlideBattleRoot(float x, std::function<void()> done);

}  // namespace Marovane::Runtime::Show
