#pragma once
// The rule of the bonus 圣洁庇护.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_圣洁庇护 : public Bonus {
public:
    Bonus_圣洁庇护();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣洁庇护; }
};

}  // namespace Logic
