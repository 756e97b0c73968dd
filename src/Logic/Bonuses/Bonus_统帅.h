#pragma once
// The rule of the bonus 统帅.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_统帅 : public Bonus {
public:
    Bonus_统帅();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::统帅; }
};

}  // namespace Logic
