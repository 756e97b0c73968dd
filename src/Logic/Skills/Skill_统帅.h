#pragma once
// The rule of the skill 统帅.
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_统帅 : public AuraSkill {
public:
    Skill_统帅();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::统帅; }
    bool IgnoreSelf() const override { return false; }
    bool OnlyFriend() const override { return true; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return 2; }
};

}  // namespace Logic
