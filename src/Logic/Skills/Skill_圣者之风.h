#pragma once
// The rule of the skill 圣者之风.
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_圣者之风 : public AuraSkill {
public:
    Skill_圣者之风();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::圣者之风; }
    bool IgnoreSelf() const override { return false; }
    bool OnlyFriend() const override { return true; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return 2; }
};

}  // namespace Logic
