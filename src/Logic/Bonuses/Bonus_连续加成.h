#pragma once
// The bonus 连续加成: while the unit's layers (one per landed hit in a row) are above 1, each attack
// adds one step of the skill 连续加成's m1 to both attacks; when the run ends, the steps added are
// taken back. The awakened kind's step is m1.x × m1.y.
#include <memory>
#include <unordered_map>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Battle;
class Role;
}  // namespace Marovane::Runtime

namespace Logic {

class Bonus_连续加成 : public Bonus {
public:
    using Role = Marovane::Runtime::Role;

    Bonus_连续加成();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::连续加成; }

    // One more step on both attacks; the count is remembered as the unit's last.
    void 叠加(const std::shared_ptr<Role>& unit, int newCount);
    // Takes back the steps of the unit's last count above 1.
    void 清零(const std::shared_ptr<Role>& unit);

    // Run-time ID -> the layer count last seen above 1; Global::MIN when first met in the duel, 0 after
    // a reset.
    std::unordered_map<int, int> lastCountDic;

private:
    void 决斗初始化前();
    void 伤害生成前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
    int Step() const;
};

}  // namespace Logic
