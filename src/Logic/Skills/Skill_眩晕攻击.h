#pragma once
// The rule of the skill 眩晕攻击.
#include "Logic/Skill.h"

namespace Logic {

class Skill_眩晕攻击 : public Skill {
public:
    Skill_眩晕攻击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::眩晕攻击; }
};

}  // namespace Logic
