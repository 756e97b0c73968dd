#pragma once
// The bonus 统帅_觉醒 of an awakened holder: as 统帅, each value × its y.
#include "Logic/Bonuses/Bonus_统帅.h"

namespace Logic {

class Bonus_统帅_觉醒 : public Bonus_统帅 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::统帅_觉醒; }
};

}  // namespace Logic
