#pragma once
// The skill 集中攻击: a challenger that has not moved this turn gains one more battle (two when
// awakened).
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_集中攻击 : public Skill {
public:
    Skill_集中攻击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::集中攻击; }

private:
    void 集中攻击(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
