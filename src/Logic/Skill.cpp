/*
 * Supplies the default after-duel step and the effect requests that skills send to the duel
 * screen. Requests go out as messages carrying the side and the skill's ID, and are dropped when
 * there is no message object. The two trigger flags link a rule to the screen: TriggerEffect
 * records the side, and the conditional request later shows the effect only if that flag is set.
 */
#include "Logic/Skill.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"

namespace Logic {

using namespace Marovane::Runtime;

engine::Task<void> Skill::决斗结束后(std::shared_ptr<Role> /*me*/) {
    co_return;
}

bool Skill::IsLeft(const std::shared_ptr<Role>& role) {
    // The conditional yields a temporary shared_ptr, which the const reference keeps alive to the
    // end of the function; without a duel it is null and the answer is false.
    const auto& left = Global::DUEL ? Global::DUEL->leftRole : nullptr;
    return role && left && role->ID == left->ID;
}

// A null role, or a call without a duel, marks the right side, since IsLeft is then false. The
// mark stays until ResetTriggerEffect clears it.
void Skill::TriggerEffect(const std::shared_ptr<Role>& role) {
    (IsLeft(role) ? isTriggeredLeft : isTriggeredRight) = true;
}

void Skill::ResetTriggerEffect(const std::shared_ptr<Role>& role) {
    (IsLeft(role) ? isTriggeredLeft : isTriggeredRight) = false;
}

void Skill::ShowEffect(bool isLeft, bool isDisplayOnce) const {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::ShowSkillTriggerEffect, isLeft, ID(), isDisplayOnce);
}

void Skill::HideEffect(bool isLeft) const {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::HideSkillTriggerEffect, isLeft, ID());
}

void Skill::技能特效_决斗前_跟随文本(bool isLeft) {
    ShowEffect(isLeft, true);
}

void Skill::技能特效_决斗前_持续生效(bool isLeft) {
    ShowEffect(isLeft, false);
}

void Skill::技能特效_决斗前_条件生效(bool isLeft) {
    if (isLeft ? isTriggeredLeft : isTriggeredRight) ShowEffect(isLeft, false);
}

}  // namespace Logic
