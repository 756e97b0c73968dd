#pragma once
// The bonus 贯通 of the skill 贯通: the charge (layers = cells moved) is spent on the holder's next
// attack, which gains layers × m1.x of the skill on both attacks and cannot miss; both are taken back
// when that attack ends. The awakened kind's charge is layers × m1.x × m1.y.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Bonus_贯通 : public Bonus {
public:
    Bonus_贯通();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::贯通; }

    // The attack boost of the current charge.
    int modifier = 0;

private:
    void 每次攻击开始前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
    void 每次攻击结束前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
