#pragma once
// The rule of the skill 无.
#include "Logic/Skill.h"

namespace Logic {

class Skill_无 : public Skill {
public:
    Skill_无();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::无; }
};

}  // namespace Logic
