#pragma once
// The skill 夹击: next to its opponent with a duel weapon, a holder whose friends surround the
// opponent on all four sides gains m3 attack, m4 hit and m5 critical rate; else one whose friend
// stands on the far side of the opponent gains m1 attack and m2 hit (each × y when awakened).
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_夹击 : public Skill {
public:
    Skill_夹击();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::夹击; }

    // Every cell next to other holds a unit of me's friend factions (me's own cell included).
    static bool 检测构成包围(Role& me, const Role& other);
    // The cell beyond other, on the line from me, holds a unit of me's friend factions.
    static bool 检测构成夹击(Role& me, const Role& other);

private:
    void 每次决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
