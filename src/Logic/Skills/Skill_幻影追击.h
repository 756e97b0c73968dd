#pragma once
// The skill 幻影追击: every m1.x consecutive battles of the side earn one more battle at the end of
// its list (two when awakened); the count earned is kept as layers of the bonus 幻影追击.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_幻影追击 : public Skill {
public:
    Skill_幻影追击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::幻影追击; }

private:
    void 幻影追击(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
