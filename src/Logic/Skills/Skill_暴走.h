#pragma once
// The rule of the skill 暴走.
#include "Logic/ConditionalSkill.h"

namespace Logic {

class Skill_暴走 : public ConditionalSkill {
public:
    Skill_暴走();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::暴走; }
    bool Condition() override { return false; }
    void Enable() override {}
    void Disable() override {}
};

}  // namespace Logic
