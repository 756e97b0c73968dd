#pragma once
// The bonus 坚固 of the weapon affix 坚固: the affix's power added to the physical defence once at
// duel start, however many layers the unit holds.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Bonus_坚固 : public Bonus {
public:
    Bonus_坚固();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::坚固; }

private:
    void 每次决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
