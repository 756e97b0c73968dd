#pragma once
// The rule of the bonus 眩晕.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_眩晕 : public Bonus {
public:
    Bonus_眩晕();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::眩晕; }
};

}  // namespace Logic
