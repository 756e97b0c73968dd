#pragma once
// The rule of the skill 集中攻击.
#include "Logic/Skill.h"

namespace Logic {

class Skill_集中攻击 : public Skill {
public:
    Skill_集中攻击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::集中攻击; }
};

}  // namespace Logic
