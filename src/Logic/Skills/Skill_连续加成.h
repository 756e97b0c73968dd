#pragma once
// The skill 连续加成: each landed attack of the holder adds one layer of the bonus 连续加成 from
// itself; a miss, or an attack it takes as defender, resets the layers to 0. The bonus turns the
// layers into attack (dispatched after the skills at the same moment).
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_连续加成 : public Skill {
public:
    Skill_连续加成();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::连续加成; }

    // The unit of the current call.
    std::shared_ptr<Role> self;

private:
    void 连续加成(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
