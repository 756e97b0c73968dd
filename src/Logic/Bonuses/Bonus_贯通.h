#pragma once
// The rule of the bonus 贯通.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_贯通 : public Bonus {
public:
    Bonus_贯通();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::贯通; }
};

}  // namespace Logic
