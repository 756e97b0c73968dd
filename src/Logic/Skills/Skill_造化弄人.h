#pragma once
// The rule of the skill 造化弄人.
#include "Logic/AuraSkill.h"

namespace Logic {

class Skill_造化弄人 : public AuraSkill {
public:
    Skill_造化弄人();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::造化弄人; }
    bool IgnoreSelf() const override { return ignoreSelf; }
    bool OnlyFriend() const override { return false; }
    bool OnlyEnemy() const override { return false; }
    int ActiveDistance() const override { return 1; }

    // Set by the handler at every call: an awakened holder leaves itself out.
    bool ignoreSelf = false;
};

}  // namespace Logic
