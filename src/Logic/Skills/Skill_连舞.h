#pragma once
// The rule of the skill 连舞.
#include "Logic/Skill.h"

namespace Logic {

class Skill_连舞 : public Skill {
public:
    Skill_连舞();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::连舞; }
};

}  // namespace Logic
