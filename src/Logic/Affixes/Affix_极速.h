#pragma once
// The affix 极速: the holder attacks power times as often in each battle it attacks in.
#include "Logic/Affixes/MultiplyAttackAffix.h"

namespace Logic {

class Affix_极速 : public MultiplyAttackAffix {
public:
    Affix_极速();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::极速; }
};

}  // namespace Logic
