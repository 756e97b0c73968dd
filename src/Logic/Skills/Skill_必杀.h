#pragma once
// The skill 必杀: with a duel weapon, the critical rate gains m1 and the critical damage ratio m2 at
// duel start (each × y when awakened).
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_必杀 : public Skill {
public:
    Skill_必杀();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::必杀; }

private:
    void 必杀(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
