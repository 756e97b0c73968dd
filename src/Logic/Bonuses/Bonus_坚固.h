#pragma once
// The rule of the bonus 坚固.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_坚固 : public Bonus {
public:
    Bonus_坚固();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::坚固; }
};

}  // namespace Logic
