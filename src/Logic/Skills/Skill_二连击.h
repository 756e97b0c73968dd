#pragma once
// The rule of the skill 二连击.
#include "Logic/Skill.h"

namespace Logic {

class Skill_二连击 : public Skill {
public:
    Skill_二连击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::二连击; }
};

}  // namespace Logic
