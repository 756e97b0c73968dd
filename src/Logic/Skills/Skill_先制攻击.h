#pragma once
// The skill 先制攻击: an acceptor holding it opens the battle queue (unless the challenger holds it
// too), its first run of battles marked; an awakened holder also gains m1.x 敏捷 in a level.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_先制攻击 : public Skill {
public:
    Skill_先制攻击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::先制攻击; }

private:
    void 常驻增益(std::shared_ptr<Role> unit);
    void 战斗序列排序(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
