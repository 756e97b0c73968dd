#pragma once
// The rule of the bonus 贯通_觉醒.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_贯通_觉醒 : public Bonus {
public:
    Bonus_贯通_觉醒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::贯通_觉醒; }
};

}  // namespace Logic
