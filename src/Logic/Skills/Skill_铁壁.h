#pragma once
// The rule of the skill 铁壁.
#include "Logic/Skill.h"

namespace Logic {

class Skill_铁壁 : public Skill {
public:
    Skill_铁壁();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::铁壁; }
};

}  // namespace Logic
