#pragma once
// The rule of the skill 先制攻击.
#include "Logic/Skill.h"

namespace Logic {

class Skill_先制攻击 : public Skill {
public:
    Skill_先制攻击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::先制攻击; }
};

}  // namespace Logic
