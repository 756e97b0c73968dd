#pragma once
// The counter affix 天马克制: stronger against an opponent whose job is tagged 天马.
#include "Logic/Affixes/CounterAffix.h"

namespace Logic {

class Affix_天马克制 : public CounterAffix {
public:
    Affix_天马克制();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::天马克制; }
};

}  // namespace Logic
