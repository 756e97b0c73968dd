#pragma once
// The bonus 贯通_觉醒 of an awakened charger: as 贯通, each layer worth m1.x × m1.y.
#include "Logic/Bonuses/Bonus_贯通.h"

namespace Logic {

class Bonus_贯通_觉醒 : public Bonus_贯通 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::贯通_觉醒; }
};

}  // namespace Logic
