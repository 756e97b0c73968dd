#pragma once
// The rule of the skill 黑寡妇.
#include "Logic/Skill.h"

namespace Logic {

class Skill_黑寡妇 : public Skill {
public:
    Skill_黑寡妇();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::黑寡妇; }
};

}  // namespace Logic
