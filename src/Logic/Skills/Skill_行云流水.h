#pragma once
// The skill 行云流水: once per side and duel, at the start of a battle of the holder as attacker (at
// once when awakened, else on the skill roll), the holder takes all its remaining battles in a row:
// the rest of the queue is reordered, its own battles first. The duel screen refreshes its list a
// second later.
#include <array>
#include <memory>
#include <vector>

#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Battle;
class Duel;
}  // namespace Marovane::Runtime

namespace Logic {

class Skill_行云流水 : public Skill {
public:
    using Battle = Marovane::Runtime::Battle;

    Skill_行云流水();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::行云流水; }

    // The skill has fired for the duel's left (0) and right (1) side.
    std::array<bool, 2> hadActive{false, false};
    std::vector<std::shared_ptr<Battle>> cache;

private:
    void 决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
    void 战斗开始前(std::shared_ptr<Battle> battle, bool isAttacker);
    void Active(int index, const std::shared_ptr<Battle>& battle);
    // The list refresh, a second of game time after the reorder, on the frame loop.
    static engine::Task<void> RefreshLater();
};

}  // namespace Logic
