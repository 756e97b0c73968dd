#pragma once
// The affix 屏障: its holder gets the bonus 屏障 (one layer from itself) as a weapon aura.
#include "Logic/Affixes/WeaponBonusAffix.h"

namespace Logic {

class Affix_屏障 : public WeaponBonusAffix {
public:
    Affix_屏障();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::屏障; }
};

}  // namespace Logic
