#pragma once
// The skill 韧性: the more HP the unit has lost, the more physical and magic defence it gains: from
// m1.x percent lost the bonus rises linearly from m3.x to its full size (level / m4.x, at least m3.x)
// reached at m2.x percent, × m1.y when awakened; taken off and put on again at duel start and around
// every attack at the size the HP then gives.
#include <memory>
#include <unordered_map>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
class Duel;
}  // namespace Marovane::Runtime

namespace Logic {

class Skill_韧性 : public Skill {
public:
    Skill_韧性();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::韧性; }

    // The defence the bonus would have for the unit now.
    int Value(const Role& unit) const;
    void Enable(const std::shared_ptr<Role>& unit);
    void Disable(const std::shared_ptr<Role>& unit);

    // Run-time ID -> the defence the skill has applied to that unit.
    std::unordered_map<int, int> defendDictionary;

private:
    void 决斗初始化前();
    void 决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
    void 攻击前后(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
