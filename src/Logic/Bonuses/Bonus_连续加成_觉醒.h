#pragma once
// The bonus 连续加成_觉醒, handed out to an awakened unit: as 连续加成, each step m1.x × m1.y.
#include "Logic/Bonuses/Bonus_连续加成.h"

namespace Logic {

class Bonus_连续加成_觉醒 : public Bonus_连续加成 {
public:
    Marovane::Runtime::EM_Bonus ID() const override { return Marovane::Runtime::EM_Bonus::连续加成_觉醒; }
};

}  // namespace Logic
