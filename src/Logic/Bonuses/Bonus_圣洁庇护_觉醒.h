#pragma once
// The bonus 圣洁庇护_觉醒 of an awakened holder: as 圣洁庇护, each layer worth m1.x × m1.y.
#include "Logic/Bonuses/Bonus_圣洁庇护.h"

namespace Logic {

class Bonus_圣洁庇护_觉醒 : public Bonus_圣洁庇护 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::圣洁庇护_觉醒; }
};

}  // namespace Logic
