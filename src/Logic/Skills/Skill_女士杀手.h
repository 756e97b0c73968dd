#pragma once
// The rule of the skill 女士杀手.
#include "Logic/Skill.h"

namespace Logic {

class Skill_女士杀手 : public Skill {
public:
    Skill_女士杀手();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::女士杀手; }
};

}  // namespace Logic
