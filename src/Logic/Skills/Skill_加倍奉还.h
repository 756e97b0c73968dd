#pragma once
// The skill 加倍奉还: the defender keeps the largest damage it has taken in the duel as layers of the
// bonus 愤怒 from itself, spent on its next landed attack.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_加倍奉还 : public Skill {
public:
    Skill_加倍奉还();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::加倍奉还; }

private:
    void 加倍奉还(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
