#pragma once
// The rule of the skill 圣洁庇护.
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_圣洁庇护 : public AuraSkill {
public:
    Skill_圣洁庇护();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::圣洁庇护; }
    bool IgnoreSelf() const override { return false; }
    bool OnlyFriend() const override { return true; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return activeDistance; }

    // Set by the handler at every call.
    int activeDistance = 1;
};

}  // namespace Logic
