#pragma once
// The rule of the skill 必杀.
#include "Logic/Skill.h"

namespace Logic {

class Skill_必杀 : public Skill {
public:
    Skill_必杀();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::必杀; }
};

}  // namespace Logic
