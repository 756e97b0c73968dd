#pragma once
// The bonus 圣者之风 of the aura skill 圣者之风: after the turn banner each source heals the unit by
// ceil(source's 魔力 × m1.x / 100 × layers); the layers of an awakened source (圣者之风_觉醒) held
// beside them heal too, × m1.y, and both bonuses are emptied.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Bonus;
class Role;
}  // namespace Marovane::Runtime

namespace Logic {

class Bonus_圣者之风 : public Bonus {
public:
    using Role = Marovane::Runtime::Role;

    Bonus_圣者之风();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣者之风; }

    // The heal of the unit's 圣者之风_觉醒 layers, 0 when it holds none.
    static int AwakenHealPoint(const std::shared_ptr<Role>& unit);
    // The heal of a bonus's layers: each source's term rounded up, the awakened share × m1.y.
    static int HealPoint(const Marovane::Runtime::Bonus& bonus, bool awakened);
    // The healing effect on the unit's map view, when it is drawn.
    static void PlayHealing(Role& unit);

private:
    void 回合开始动画播放完成后(std::shared_ptr<Role> unit);
};

}  // namespace Logic
