#pragma once
// The counter affix 骑士克制: stronger against an opponent whose job is tagged 骑士.
#include "Logic/Affixes/CounterAffix.h"

namespace Logic {

class Affix_骑士克制 : public CounterAffix {
public:
    Affix_骑士克制();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::骑士克制; }
};

}  // namespace Logic
