#pragma once
// The skill 破甲: for one attack (always for an awakened attacker, else on the skill roll) the
// defender loses m1 percent of its physical and magic defence (× m1.y when the attacker is awakened),
// given back when the attack ends.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_破甲 : public Skill {
public:
    Skill_破甲();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::破甲; }

    // The cut of the current attack is applied; the amounts taken and the unit they were taken from.
    // Both sides firing in one attack add up, and everything taken is given back to that unit.
    bool hadActive = false;
    int offsetPhysical = 0;
    int offsetMagic = 0;
    std::shared_ptr<Role> target;

private:
    void 伤害生成前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
    void 攻击结束前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
    void Active(const std::shared_ptr<Marovane::Runtime::Battle>& battle, bool isLeft);
};

}  // namespace Logic
