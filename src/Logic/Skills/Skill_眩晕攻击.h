#pragma once
// The skill 眩晕攻击: an attack (always for an awakened attacker, else on the skill roll) puts one
// layer of the bonus 眩晕 from the attacker on the defender, who then loses its next battle as
// attacker; one layer per attacker at a time.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_眩晕攻击 : public Skill {
public:
    Skill_眩晕攻击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::眩晕攻击; }

private:
    void 眩晕攻击(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
