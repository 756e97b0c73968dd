#pragma once
// The bonus 圣洁庇护 of the aura skill 圣洁庇护: at duel start each source's layers × m1.x of the
// skill are added to the magic defence (× m1.y for the awakened kind).
#include <memory>

#include "Logic/Bonus.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Bonus_圣洁庇护 : public Bonus {
public:
    Bonus_圣洁庇护();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣洁庇护; }

private:
    void 决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
