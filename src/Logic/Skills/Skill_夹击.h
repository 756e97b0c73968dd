#pragma once
// The rule of the skill 夹击.
#include "Logic/Skill.h"

namespace Logic {

class Skill_夹击 : public Skill {
public:
    Skill_夹击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::夹击; }
};

}  // namespace Logic
