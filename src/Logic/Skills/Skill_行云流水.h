#pragma once
// The rule of the skill 行云流水.
#include "Logic/Skill.h"

namespace Logic {

class Skill_行云流水 : public Skill {
public:
    Skill_行云流水();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::行云流水; }
};

}  // namespace Logic
