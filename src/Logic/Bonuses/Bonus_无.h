#pragma once
// The rule of the bonus 无.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_无 : public Bonus {
public:
    Bonus_无();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::无; }
};

}  // namespace Logic
