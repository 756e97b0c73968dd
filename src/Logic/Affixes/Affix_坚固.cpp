#include "Logic/Affixes/Affix_坚固.h"

namespace Logic {

Affix_坚固::Affix_坚固() : WeaponBonusAffix(Marovane::Runtime::EM_Bonus::坚固) {}

}  // namespace Logic
