#pragma once
// The bonus 统帅 of the aura skill 统帅: at duel start each source's layers × m1.x to m4.x of the
// skill are added to the hit, evasion, critical and critical-evasion rates (each × its y for the
// awakened kind).
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Bonus_统帅 : public Bonus {
public:
    Bonus_统帅();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::统帅; }

private:
    void 每次决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
