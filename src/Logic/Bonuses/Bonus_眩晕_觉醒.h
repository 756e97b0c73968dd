#pragma once
// The bonus 眩晕_觉醒, handed out by an awakened stunner: the same stun as 眩晕.
#include "Logic/Bonuses/Bonus_眩晕.h"

namespace Logic {

class Bonus_眩晕_觉醒 : public Bonus_眩晕 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::眩晕_觉醒; }
};

}  // namespace Logic
