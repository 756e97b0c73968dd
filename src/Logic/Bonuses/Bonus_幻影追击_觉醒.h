#pragma once
// The rule of the bonus 幻影追击_觉醒.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_幻影追击_觉醒 : public Bonus {
public:
    Bonus_幻影追击_觉醒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::幻影追击_觉醒; }
};

}  // namespace Logic
