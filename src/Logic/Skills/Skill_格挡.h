#pragma once
// The skill 格挡: an attack on the holder (always when the defender is awakened, else on the skill
// roll) is blocked whole.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_格挡 : public Skill {
public:
    Skill_格挡();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::格挡; }

private:
    void 格挡(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
