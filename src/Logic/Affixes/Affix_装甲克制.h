#pragma once
// The counter affix 装甲克制: stronger against an opponent whose job is tagged 重装甲.
#include "Logic/Affixes/CounterAffix.h"

namespace Logic {

class Affix_装甲克制 : public CounterAffix {
public:
    Affix_装甲克制();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::装甲克制; }
};

}  // namespace Logic
