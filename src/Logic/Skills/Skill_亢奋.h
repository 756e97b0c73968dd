#pragma once
// The skill 亢奋: in a level the unit's action points grow with the HP it has lost (m1.x percent of
// its action points at no HP left, × m1.y awakened), and the battles those points gain are marked.
#include <memory>
#include <unordered_map>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_亢奋 : public Skill {
public:
    Skill_亢奋();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::亢奋; }

    // The action points the skill gives the unit now: ceil(lost% / 100 × m1.x / 100 × action points).
    int ApFromSkill(const Role& unit) const;

    // Run-time ID -> the action points last added at the unit's attribute refresh.
    std::unordered_map<int, int> apPlusDictionary;

private:
    void 常驻增益(std::shared_ptr<Role> unit);
    void 战斗次数(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
