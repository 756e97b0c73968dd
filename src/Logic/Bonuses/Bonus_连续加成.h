#pragma once
// The rule of the bonus 连续加成.
#include "Logic/Bonus.h"

namespace Logic {

class Bonus_连续加成 : public Bonus {
public:
    Bonus_连续加成();
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::连续加成; }
};

}  // namespace Logic
