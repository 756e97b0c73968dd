#pragma once
// The affix 坚固: its holder gets the bonus 坚固 (one layer from itself) as a weapon aura.
#include "Logic/Affixes/WeaponBonusAffix.h"

namespace Logic {

class Affix_坚固 : public WeaponBonusAffix {
public:
    Affix_坚固();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::坚固; }
};

}  // namespace Logic
