#pragma once
// The rule of the skill 连续加成.
#include "Logic/Skill.h"

namespace Logic {

class Skill_连续加成 : public Skill {
public:
    Skill_连续加成();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::连续加成; }
};

}  // namespace Logic
