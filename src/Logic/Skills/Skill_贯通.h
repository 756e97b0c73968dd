#pragma once
// The skill 贯通: a challenger that has moved this turn charges at its first battle as attacker in
// the duel: the cells it moved (its job's whole move when awakened) become layers of the bonus 贯通,
// spent on its next attack.
#include <memory>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Skill_贯通 : public Skill {
public:
    Skill_贯通();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::贯通; }

    // The charge has been given in the current duel.
    bool hadActive = false;

private:
    void 初始化前();
    void 贯通(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
