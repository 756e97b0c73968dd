#pragma once
// The bonus 愤怒: the rage stored by the skill 加倍奉还 (layers = the largest damage taken) is spent
// on the holder's next landed attack as an attack boost of layers × m1 of 加倍奉还, and that attack
// drains m2.x percent of its damage back as HP. The awakened kind's boost is m1.x × m1.y per layer.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Bonus_愤怒 : public Bonus {
public:
    Bonus_愤怒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::愤怒; }

    // The boost of the current attack is applied, and its size.
    bool active = false;
    int modifier = 0;

private:
    void 伤害生成前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
    void 攻击结束前(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
