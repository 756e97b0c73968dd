#pragma once
// The skill 连舞: a battle of the holder as attacker may gain m1.x to m2.x more attacks (a random
// count on the skill roll; exactly m2.x for an awakened attacker), each of strength m3.x.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_连舞 : public Skill {
public:
    Skill_连舞();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::连舞; }

private:
    void 每次战斗的攻击次数(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
