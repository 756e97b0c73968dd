#pragma once
// The rule of the skill 格挡.
#include "Logic/Skill.h"

namespace Logic {

class Skill_格挡 : public Skill {
public:
    Skill_格挡();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::格挡; }
};

}  // namespace Logic
