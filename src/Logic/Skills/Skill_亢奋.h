#pragma once
// The rule of the skill 亢奋.
#include "Logic/Skill.h"

namespace Logic {

class Skill_亢奋 : public Skill {
public:
    Skill_亢奋();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::亢奋; }
};

}  // namespace Logic
