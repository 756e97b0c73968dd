#pragma once
// The bonus 屏障 of the weapon affix 屏障: the affix's power added to the magic defence once at
// duel start, however many layers the unit holds.
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Bonus_屏障 : public Bonus {
public:
    Bonus_屏障();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::屏障; }

private:
    void 每次决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
