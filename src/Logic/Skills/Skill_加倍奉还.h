#pragma once
// The rule of the skill 加倍奉还.
#include "Logic/Skill.h"

namespace Logic {

class Skill_加倍奉还 : public Skill {
public:
    Skill_加倍奉还();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::加倍奉还; }
};

}  // namespace Logic
