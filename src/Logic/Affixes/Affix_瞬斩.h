#pragma once
// The affix 瞬斩: the holder attacks power times as often in each battle it attacks in.
#include "Logic/Affixes/MultiplyAttackAffix.h"

namespace Logic {

class Affix_瞬斩 : public MultiplyAttackAffix {
public:
    Affix_瞬斩();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::瞬斩; }
};

}  // namespace Logic
