#pragma once
// The rule of the bonus 圣者之风_觉醒.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_圣者之风_觉醒 : public Bonus {
public:
    Bonus_圣者之风_觉醒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣者之风_觉醒; }
};

}  // namespace Logic
