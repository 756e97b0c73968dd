#pragma once
// The bonus 诅咒_觉醒 of an awakened 造化弄人 holder: the same curse as 诅咒.
#include "Logic/Bonuses/Bonus_诅咒.h"

namespace Logic {

class Bonus_诅咒_觉醒 : public Bonus_诅咒 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::诅咒_觉醒; }
};

}  // namespace Logic
