#pragma once
// The skill 连击封印: both sides of a duel with its holder play one battle per turn of the queue; an
// awakened holder also gains m1.x 技巧 in a level.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_连击封印 : public Skill {
public:
    Skill_连击封印();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::连击封印; }

private:
    void 常驻增益(std::shared_ptr<Role> unit);
    void 战斗序列排序(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
