#pragma once
// The rule of the skill 财宝猎手.
#include "Logic/Skill.h"

namespace Logic {

class Skill_财宝猎手 : public Skill {
public:
    Skill_财宝猎手();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::财宝猎手; }
};

}  // namespace Logic
