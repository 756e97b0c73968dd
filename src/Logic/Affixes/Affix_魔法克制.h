#pragma once
// The counter affix 魔法克制: stronger against an opponent whose job is tagged 魔法.
#include "Logic/Affixes/CounterAffix.h"

namespace Logic {

class Affix_魔法克制 : public CounterAffix {
public:
    Affix_魔法克制();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::魔法克制; }
};

}  // namespace Logic
