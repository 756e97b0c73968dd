#pragma once
// The affix 无: no effect.
#include "Logic/Affix.h"

namespace Logic {

class Affix_无 : public Affix {
public:
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::无; }
};

}  // namespace Logic
