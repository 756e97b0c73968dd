#pragma once
// The skill 铁壁: an attack on the holder (always when the defender is awakened, else on the skill
// roll) deals m3.x percent less, rounded up and kept between m1.x and m2.x.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_铁壁 : public Skill {
public:
    Skill_铁壁();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::铁壁; }

private:
    void 伤害结算前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
