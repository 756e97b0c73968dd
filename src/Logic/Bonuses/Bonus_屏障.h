#pragma once
// The rule of the bonus 屏障.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_屏障 : public Bonus {
public:
    Bonus_屏障();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::屏障; }
};

}  // namespace Logic
