#pragma once
// The bonus 眩晕: a stunned unit loses its next battle as attacker, spending one layer.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class Bonus_眩晕 : public Bonus {
public:
    Bonus_眩晕();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::眩晕; }

private:
    void 眩晕(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);
};

}  // namespace Logic
