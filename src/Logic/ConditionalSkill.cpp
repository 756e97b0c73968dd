/*
 * Drives a skill's on/off state from its subclass's Condition(), with one flag per unit so that
 * Enable() and Disable() run only on a change during attacks. Each check first stores the unit in
 * self, which Condition(), Enable() and Disable() then work on. The flags are cleared before a
 * duel is set up, and the check at duel start relies on that, as it enables without looking at the
 * flag.
 */
#include "Logic/ConditionalSkill.h"

#include "Data/Role/Role.h"
#include "Feature/Battle.h"
#include "Feature/Duel.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Global.h"

namespace Logic {

using namespace Marovane::Runtime;

void ConditionalSkill::RegisterConditionalSteps() {
    Trigger.Register(EM_TriggerTime::决斗初始化前, this, &ConditionalSkill::决斗初始化前);
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &ConditionalSkill::决斗开始前);
    Trigger.Register(EM_TriggerTime::攻击开始前, this, &ConditionalSkill::攻击前后);
    // The same handler runs at both ends of an attack, so a state change made by the attack itself
    // is noticed before the next one.
    Trigger.Register(EM_TriggerTime::攻击结束前, this, &ConditionalSkill::攻击前后);
}

void ConditionalSkill::决斗初始化前() {
    activeInfo.clear();
    if (!Global::DUEL) return;
    if (Global::DUEL->challenger) activeInfo[Global::DUEL->challenger->ID] = false;
    if (Global::DUEL->acceptor) activeInfo[Global::DUEL->acceptor->ID] = false;
}

void ConditionalSkill::决斗开始前(std::shared_ptr<Duel> duel) {
    self = duel->me;
    if (Condition()) EnableSkill();
}

void ConditionalSkill::攻击前后(std::shared_ptr<Battle> battle, bool isAttacker) {
    self = isAttacker ? battle->attacker : battle->defender;
    // A unit not seeded at duel setup starts as off.
    bool& on = activeInfo.try_emplace(self->ID, false).first->second;
    if (on) {
        if (!Condition()) DisableSkill();
    } else if (Condition()) {
        EnableSkill();
    }
}

void ConditionalSkill::EnableSkill() {
    // EnableSkill also turns on the lasting effect display, which stays until DisableSkill hides
    // it for the same side.
    activeInfo[self->ID] = true;
    Enable();
    ShowEffect(IsLeft(self), false);
}

void ConditionalSkill::DisableSkill() {
    activeInfo[self->ID] = false;
    Disable();
    HideEffect(IsLeft(self));
}

}  // namespace Logic
