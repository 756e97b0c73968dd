#pragma once
// The counter affix 力量压制: stronger against an opponent whose job is tagged 轻装甲.
#include "Logic/Affixes/CounterAffix.h"

namespace Logic {

class Affix_力量压制 : public CounterAffix {
public:
    Affix_力量压制();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::力量压制; }
};

}  // namespace Logic
