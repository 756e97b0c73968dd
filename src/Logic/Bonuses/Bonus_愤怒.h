#pragma once
// The rule of the bonus 愤怒.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_愤怒 : public Bonus {
public:
    Bonus_愤怒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::愤怒; }
};

}  // namespace Logic
