#pragma once
// The bonus 愤怒_觉醒, stored by an awakened unit: as 愤怒, each layer worth m1.x × m1.y; the drain
// stays m2.x percent.
#include "Logic/Bonuses/Bonus_愤怒.h"

namespace Logic {

class Bonus_愤怒_觉醒 : public Bonus_愤怒 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::愤怒_觉醒; }
};

}  // namespace Logic
