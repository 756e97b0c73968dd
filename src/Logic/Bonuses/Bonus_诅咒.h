#pragma once
// The bonus 诅咒 of the aura skill 造化弄人: a cursed unit's critical evasion drops by 999999 at duel
// start, once, however many layers it holds.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Bonus_诅咒 : public Bonus {
public:
    Bonus_诅咒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::诅咒; }

private:
    void 决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
