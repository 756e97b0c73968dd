#pragma once
// The rule of the bonus 愤怒_觉醒.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_愤怒_觉醒 : public Bonus {
public:
    Bonus_愤怒_觉醒();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::愤怒_觉醒; }
};

}  // namespace Logic
