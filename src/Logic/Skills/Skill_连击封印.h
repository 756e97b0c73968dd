#pragma once
// The rule of the skill 连击封印.
#include "Logic/Skill.h"

namespace Logic {

class Skill_连击封印 : public Skill {
public:
    Skill_连击封印();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::连击封印; }
};

}  // namespace Logic
