#pragma once
// The rule of the skill 贯通.
#include "Logic/Skill.h"

namespace Logic {

class Skill_贯通 : public Skill {
public:
    Skill_贯通();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::贯通; }
};

}  // namespace Logic
