#pragma once
// The rule of the bonus 诅咒.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_诅咒 : public Bonus {
public:
    Bonus_诅咒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::诅咒; }
};

}  // namespace Logic
