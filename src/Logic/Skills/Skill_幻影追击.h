#pragma once
// The rule of the skill 幻影追击.
#include "Logic/Skill.h"

namespace Logic {

class Skill_幻影追击 : public Skill {
public:
    Skill_幻影追击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::幻影追击; }
};

}  // namespace Logic
