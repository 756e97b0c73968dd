#pragma once
// The rule of the bonus 圣者之风.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_圣者之风 : public Bonus {
public:
    Bonus_圣者之风();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣者之风; }
};

}  // namespace Logic
