#pragma once
// The rule of the skill 破甲.
#include "Logic/Skill.h"

namespace Logic {

class Skill_破甲 : public Skill {
public:
    Skill_破甲();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::破甲; }
};

}  // namespace Logic
