#pragma once
// The rule of the skill 一击脱离.
#include "Logic/Skill.h"

namespace Logic {

class Skill_一击脱离 : public Skill {
public:
    Skill_一击脱离();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::一击脱离; }
};

}  // namespace Logic
