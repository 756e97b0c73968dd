#pragma once
// The skill 二连击: a battle of the holder as attacker may gain one more attack of strength m1.x
// (always for an awakened attacker, else on the skill roll).
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_二连击 : public Skill {
public:
    Skill_二连击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::二连击; }

private:
    void 每次战斗的攻击次数(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
