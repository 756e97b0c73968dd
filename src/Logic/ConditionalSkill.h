#pragma once
// The base of the skills that switch themselves on and off during a duel by their holder's state:
// checked when the duel starts and before and after every attack. A subclass registers the base's
// steps on its trigger bus (RegisterConditionalSteps) and says what the condition is and what
// switching on and off does.
#include <memory>
#include <unordered_map>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
class Duel;
}  // namespace Marovane::Runtime

namespace Logic {

class ConditionalSkill : public Skill {
public:
    using Battle = Marovane::Runtime::Battle;
    using Duel = Marovane::Runtime::Duel;

    virtual bool Condition() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    // Both duelling units' flags switched off.
    void 决斗初始化前();
    // The side's unit switched on when the condition holds.
    void 决斗开始前(std::shared_ptr<Duel> duel);
    // The side's unit switched off when on and the condition fails, on when off and it holds.
    void 攻击前后(std::shared_ptr<Battle> battle, bool isAttacker);
    void EnableSkill();
    void DisableSkill();

    // The unit of the current check.
    std::shared_ptr<Role> self;
    // Run-time ID -> switched on.
    std::unordered_map<int, bool> activeInfo;

protected:
    // The base steps at 决斗初始化前, 决斗开始前, 攻击开始前 and 攻击结束前.
    void RegisterConditionalSteps();
};

}  // namespace Logic
