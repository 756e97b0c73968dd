#pragma once
// The rule of the skill 韧性.
#include "Logic/Skill.h"

namespace Logic {

class Skill_韧性 : public Skill {
public:
    Skill_韧性();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::韧性; }
};

}  // namespace Logic
